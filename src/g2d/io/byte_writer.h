#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "g2d/io/encoding.h"
#include "g2d/values/result.h"
#include "g2d/values/rgba.h"
#include "g2d/values/versions.h"

class VG_Compressor;
class VG_Stream_String;

// For write_text: an 8-bit text that stands in single quotes even when it could be bare.
struct VG_Quoted {
  std::string_view text;
};

// For write_text: bytes as lines of hexadecimal digits.
struct VG_Hex {
  VG_Bytes bytes;
};

// For write_text: a number or a point in its form of fixed width.
template <class Value>
struct VG_Fixed {
  Value value;
};
template <class Value>
VG_Fixed(Value) -> VG_Fixed<Value>;

// Writes operands, through a compressor while the compression switch is on. Every writer returns
// the first failure, and then writes nothing more. Numbers do not depend on the locale.
class VG_Byte_Writer {
 public:
  // --- Settings; they survive `close`.

  // Off: only the ASCII forms are written.
  bool binary_switch() const { return binary_; }
  void set_binary_switch(bool on) { binary_ = on; }
  // A compressed stretch begins or ends with the first write after the switch has changed.
  bool compression_switch() const { return compression_; }
  void set_compression_switch(bool on) { compression_ = on; }
  // Major * 100 + minor: the version that decides every version-dependent form. While a stream is
  // being written it is the version that its header states, for a reader takes each object in the
  // forms of that version; a target set meanwhile takes effect with the next stream.
  int32_t target_version() const { return stream_version_ ? *stream_version_ : target_version_; }
  void set_target_version(int32_t version) { target_version_ = version; }
  // The target that was set last, which the next stream that is written takes.
  int32_t target_setting() const { return target_version_; }

  // Of the ASCII form. Unlike the settings above, `close` sets it back to 0.
  int32_t indentation_level() const { return indentation_; }
  void set_indentation_level(int32_t level) { indentation_ = level; }

  // Grows with every byte that the writer has taken, and with every start and end of a compressed
  // stretch. A write that fails adds nothing. Only its changes mean something.
  int64_t output_count() const { return output_count_; }

  // --- Binary operands

  VG_Result write(VG_Bytes bytes);
  VG_Result write(size_t size, const void* bytes) {
    return write({static_cast<const uint8_t*>(bytes), size});
  }
  // Little-endian numbers, points and boxes, each as wide as its type.
  template <VG_Binary_Value... Values>
  VG_Result write_binary(const Values&... values) {
    uint8_t bytes[(sizeof(Values) + ...)];
    uint8_t* next = bytes;
    ((next = store_binary(next, values)), ...);
    return write(bytes);
  }
  VG_Result write_byte(uint8_t value) { return write_binary(value); }
  VG_Result write_uint16(uint16_t value) { return write_binary(value); }
  VG_Result write_int32(int32_t value) { return write_binary(value); }
  // Usage_Error outside 1 to kMaxBinaryCount.
  VG_Result write_count(int32_t count);
  VG_Result write_rgba(VG_RGBA32 color) { return write_binary(rgba_bytes(color)); }
  // The four bytes that write_rgba writes for the target version.
  std::array<uint8_t, 4> rgba_bytes(VG_RGBA32 color) const;
  // "{", the size and the code of an object with `operand_size` bytes before its closing "}".
  // Usage_Error when the size does not fit its field.
  VG_Result write_binary_opcode(uint16_t code, size_t operand_size);
  // A whole extended binary object whose operands are `values`.
  template <VG_Binary_Value... Values>
  VG_Result write_binary_object(uint16_t code, const Values&... values) {
    VG_TRY(write_binary_opcode(code, (sizeof(Values) + ...)));
    return write_binary(values..., '}');
  }
  // A 32-bit size and that many bytes.
  VG_Result write_sized_data(VG_Bytes bytes);

  // --- ASCII operands

  // Each piece in its ASCII form, with nothing between them: texts and characters as they are;
  // integers, doubles, points, colours, stream strings, VG_Quoted, VG_Hex and VG_Fixed as below.
  template <class... Pieces>
  VG_Result write_text(const Pieces&... pieces) {
    VG_Result result;
    (void)(((result = write_piece(pieces)) == VG_Result::Success) && ...);
    return result;
  }
  // write_tab_level, then write_text.
  template <class... Pieces>
  VG_Result write_line(const Pieces&... pieces) {
    VG_TRY(write_tab_level());
    return write_text(pieces...);
  }
  // write_tab_level_deeper, then write_text.
  template <class... Pieces>
  VG_Result write_deeper_line(const Pieces&... pieces) {
    VG_TRY(write_tab_level_deeper());
    return write_text(pieces...);
  }

  // A line break and the indentation; nothing while the binary switch is on.
  VG_Result write_tab_level() { return write_line_break(indentation_); }
  VG_Result write_tab_level_deeper() { return write_line_break(indentation_ + 3); }

  VG_Result write_ascii_unsigned(uint32_t value);
  VG_Result write_ascii_signed(int32_t value);
  VG_Result write_ascii_double(double value);            // %.11g
  VG_Result write_ascii_signed_6(int32_t value);         // %6d
  VG_Result write_ascii_fixed_signed(int32_t value);     // %011d
  VG_Result write_ascii_fixed_unsigned(uint32_t value);  // %011u
  VG_Result write_ascii_fixed_double(double value);      // %011g
  VG_Result write_ascii_fixed_point(VG_Logical_Point point);
  VG_Result write_ascii_point(VG_Logical_Point point);
  VG_Result write_ascii_points(const VG_Logical_Point* points, size_t count);
  VG_Result write_ascii_rgba(VG_RGBA32 color);
  VG_Result write_hex_byte(uint8_t value);
  VG_Result write_hex_data(VG_Bytes bytes);
  // A null text is written as an empty one.
  VG_Result write_quoted_string(const char* text, bool force_quotes = false);
  VG_Result write_quoted_string(std::string_view text, bool force_quotes = false);
  VG_Result write_unicode_string(const char16_t* text);

  // The bytes that write_quoted_string writes for `text` in quotes.
  static size_t quoted_size(std::string_view text);

 protected:
  VG_Byte_Writer();
  ~VG_Byte_Writer();

  virtual VG_Result write_raw(VG_Bytes bytes) = 0;
  // Writes whatever has to precede a compressed stretch. Compression is off meanwhile.
  virtual VG_Result write_prologue() = 0;

  VG_Result stop_compression();
  // From here on until `reset_writer`, the forms are those of `version`, the stream's own.
  void begin_stream_version(int32_t version) { stream_version_ = version; }
  // Forgets a compressed stretch without ending it and the stream's version, and sets the
  // indentation level back to 0.
  void reset_writer();
  // Forgets a compressed stretch without ending it.
  void drop_compressor();

 private:
  bool is_compressing() const;
  VG_Result start_compression();
  VG_Result write_line_break(int32_t spaces);

  VG_Result write_piece(std::string_view text) { return write(bytes_of(text)); }
  VG_Result write_piece(const char* text) { return write(bytes_of(text)); }
  VG_Result write_piece(char character) { return write_binary(character); }
  VG_Result write_piece(int32_t value) { return write_ascii_signed(value); }
  VG_Result write_piece(uint32_t value) { return write_ascii_unsigned(value); }
  VG_Result write_piece(size_t value);
  VG_Result write_piece(double value) { return write_ascii_double(value); }
  VG_Result write_piece(VG_Logical_Point point) { return write_ascii_point(point); }
  VG_Result write_piece(VG_RGBA32 color) { return write_ascii_rgba(color); }
  VG_Result write_piece(VG_Quoted quoted) { return write_quoted_string(quoted.text, true); }
  VG_Result write_piece(VG_Hex hex) { return write_hex_data(hex.bytes); }
  VG_Result write_piece(VG_Fixed<int32_t> fixed) { return write_ascii_fixed_signed(fixed.value); }
  VG_Result write_piece(VG_Fixed<uint32_t> fixed) {
    return write_ascii_fixed_unsigned(fixed.value);
  }
  VG_Result write_piece(VG_Fixed<double> fixed) { return write_ascii_fixed_double(fixed.value); }
  VG_Result write_piece(VG_Fixed<VG_Logical_Point> fixed) {
    return write_ascii_fixed_point(fixed.value);
  }
  VG_Result write_piece(const VG_Stream_String& text);

  bool binary_ = true;
  bool compression_ = false;
  int32_t target_version_ = VG_Version::kPackages;
  std::optional<int32_t> stream_version_;  // Of the stream being written.
  int32_t indentation_ = 0;
  int64_t output_count_ = 0;
  std::unique_ptr<VG_Compressor> compressor_;  // Kept between the stretches of a stream.
  int32_t compressor_version_ = 0;
};

// Sets a switch of the writer for a scope.
template <bool (VG_Byte_Writer::*Get)() const, void (VG_Byte_Writer::*Set)(bool)>
class [[nodiscard]] VG_Switch_Scope {
 public:
  VG_Switch_Scope(VG_Byte_Writer& file, bool on) : file_(file), previous_((file.*Get)()) {
    (file_.*Set)(on);
  }
  ~VG_Switch_Scope() { (file_.*Set)(previous_); }
  VG_Switch_Scope(const VG_Switch_Scope&) = delete;
  VG_Switch_Scope& operator=(const VG_Switch_Scope&) = delete;

 private:
  VG_Byte_Writer& file_;
  bool previous_;
};

using VG_Binary_Scope =
    VG_Switch_Scope<&VG_Byte_Writer::binary_switch, &VG_Byte_Writer::set_binary_switch>;
using VG_Compression_Scope =
    VG_Switch_Scope<&VG_Byte_Writer::compression_switch, &VG_Byte_Writer::set_compression_switch>;

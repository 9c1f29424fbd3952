/*
 * Turns values into the binary or ASCII operands of a stream. The forms built here end in `write`,
 * which first starts or stops the compressor to match the switch and then hands the bytes to it or
 * straight to `write_raw`. What the compressor produces comes back through a sink into
 * `write_raw`, past `write`. The target version picks the compressor and the order of the colour
 * bytes.
 */
#include "g2d/io/byte_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "g2d/compress/lz_compressor.h"
#include "g2d/compress/zlib_compressor.h"
#include "g2d/values/catch_result.h"
#include "g2d/values/stream_string.h"
#include "kwxutil/text_length.h"
#include "os/digits.h"

namespace {

// Holds the longest text of a 32-bit integer, "-2147483648".
constexpr size_t kFixedWidth = 11;
constexpr size_t kHexBytesPerLine = 30;

// The decimal text of one number.
class Digits {
 public:
  template <class... Arguments>
  explicit Digits(Arguments... arguments)
      : end_(std::to_chars(text_, std::end(text_), arguments...).ptr) {}

  // The view points into this object, so it must not outlive it; a temporary passed to
  // `write_piece` lasts until that call returns.
  operator std::string_view() const { return {text_, end_}; }

 private:
  char text_[32];
  char* end_;
};

// The `min` keeps the unsigned subtraction from wrapping: a number longer than `width` is returned
// unpadded.
std::string space_padded(std::string_view number, size_t width) {
  return std::string(width - std::min(width, number.size()), ' ').append(number);
}

// The zeros go between the sign and the digits.
std::string zero_padded(std::string_view number) {
  // For "-42" this is 11 - 3 = 8 zeros, inserted after the sign: "-0000000042".
  const size_t zeros = kFixedWidth - std::min(kFixedWidth, number.size());
  return std::string(number).insert(number.starts_with('-') ? 1 : 0, zeros, '0');
}

void append_hex(std::string& text, uint8_t byte) {
  text += os::kHexDigits[byte >> 4];
  text += os::kHexDigits[byte & 0xF];
}

// Shared by `quoted_size` and `write_quoted_string`, so that the size announced and the bytes
// written agree.
bool needs_escape(char character) { return character == '\\' || character == '\''; }

bool reads_back_bare(std::string_view text) {
  return !text.empty() && text.front() != '"' &&
         !is_stream_whitespace(static_cast<uint8_t>(text.front())) &&
         text.find_first_of(" (){}\\'") == std::string_view::npos;
}

}  // namespace

VG_Byte_Writer::VG_Byte_Writer() = default;
VG_Byte_Writer::~VG_Byte_Writer() = default;

void VG_Byte_Writer::reset_writer() {
  drop_compressor();
  stream_version_.reset();
  indentation_ = 0;
}

void VG_Byte_Writer::drop_compressor() { compressor_.reset(); }

// The compressor outlives a stretch, so its existence alone does not tell whether one is under
// way.
bool VG_Byte_Writer::is_compressing() const { return compressor_ && compressor_->is_compressing(); }

// An empty write still begins or ends a stretch that is due, because the switch is compared before
// the size.
VG_Result VG_Byte_Writer::write(VG_Bytes bytes) {
  if (compression_ != is_compressing()) {
    VG_TRY(compression_ ? start_compression() : stop_compression());
    ++output_count_;
  }
  if (bytes.empty()) return VG_Result::Success;
  VG_TRY(compression_ ? compressor_->compress(bytes) : write_raw(bytes));
  // Counts the bytes as they were before compression.
  output_count_ += static_cast<int64_t>(bytes.size());
  return VG_Result::Success;
}

VG_Result VG_Byte_Writer::start_compression() {
  return vg_catch_result([this] {
    {
      // With the switch off and no stretch under way, the writes of the prologue go out raw
      // instead of coming back here.
      const VG_Compression_Scope uncompressed(*this, false);
      VG_TRY(write_prologue());
    }
    const int32_t version = target_version();
    // A compressor is reused for the next stretch unless the version has changed, since the
    // version decides its kind.
    if (!compressor_ || compressor_version_ != version) {
      // The sink must not call `write`, which would feed the output to the compressor again and
      // count it twice.
      const auto sink = [this](VG_Bytes bytes) { return write_raw(bytes); };
      if (VG_Compression_Code::for_target(version) == VG_Compression_Code::kLz) {
        compressor_ = std::make_unique<VG_LZ_Compressor>(sink, version);
      } else {
        compressor_ = std::make_unique<VG_ZLib_Compressor>(sink);
      }
      compressor_version_ = version;
    }
    return compressor_->start();
  });
}

VG_Result VG_Byte_Writer::stop_compression() {
  // Without a stretch under way this succeeds and writes nothing.
  return is_compressing() ? compressor_->stop() : VG_Result();
}

VG_Result VG_Byte_Writer::write_count(int32_t count) {
  if (!fits_binary_count(count)) return VG_Result::Usage_Error;
  if (count <= UINT8_MAX) return write_byte(static_cast<uint8_t>(count));
  // Zero is no valid count, so a zero byte can announce the wide form. 300 becomes 0 and then 44
  // in 16 bits; the largest count, 65791, becomes 65535 and just fits.
  return write_binary(uint8_t{0}, static_cast<uint16_t>(count - 256));
}

std::array<uint8_t, 4> VG_Byte_Writer::rgba_bytes(VG_RGBA32 color) const {
  // `color` is a copy, so the swap does not reach the caller. Versions before kRedFirstColors get
  // blue, green, red, alpha.
  if (target_version() < VG_Version::kRedFirstColors) std::swap(color.red, color.blue);
  return {color.red, color.green, color.blue, color.alpha};
}

VG_Result VG_Byte_Writer::write_binary_opcode(uint16_t code, size_t operand_size) {
  // The size covers what follows its own field: 2 bytes of code, the operands and the closing
  // brace. 8 bytes of operands give 11. The caller writes the brace.
  const size_t size = sizeof code + operand_size + sizeof '}';
  if (size > INT32_MAX) return VG_Result::Usage_Error;
  return write_binary('{', static_cast<int32_t>(size), code);
}

VG_Result VG_Byte_Writer::write_sized_data(VG_Bytes bytes) {
  VG_TRY(write_int32(static_cast<int32_t>(bytes.size())));
  return write(bytes);
}

VG_Result VG_Byte_Writer::write_line_break(int32_t spaces) {
  if (binary_) return VG_Result::Success;
  // A negative level counts as 0; cast to size_t it would ask for an enormous string.
  return write_piece(std::string("\r\n").append(static_cast<size_t>(std::max(spaces, 0)), ' '));
}

VG_Result VG_Byte_Writer::write_piece(size_t value) { return write_piece(Digits(value)); }

VG_Result VG_Byte_Writer::write_piece(const VG_Stream_String& text) { return text.write(*this); }

VG_Result VG_Byte_Writer::write_ascii_unsigned(uint32_t value) {
  return write_piece(Digits(value));
}

VG_Result VG_Byte_Writer::write_ascii_signed(int32_t value) { return write_piece(Digits(value)); }

VG_Result VG_Byte_Writer::write_ascii_double(double value) {
  return write_piece(Digits(value, std::chars_format::general, 11));
}

VG_Result VG_Byte_Writer::write_ascii_signed_6(int32_t value) {
  return write_piece(space_padded(Digits(value), 6));
}

VG_Result VG_Byte_Writer::write_ascii_fixed_signed(int32_t value) {
  return write_piece(zero_padded(Digits(value)));
}

VG_Result VG_Byte_Writer::write_ascii_fixed_unsigned(uint32_t value) {
  return write_piece(zero_padded(Digits(value)));
}

VG_Result VG_Byte_Writer::write_ascii_fixed_double(double value) {
  const Digits digits(value, std::chars_format::general, 6);
  // Zeros in front of "inf" or "nan" would not read as a number, so these are padded with spaces.
  return write_piece(std::isfinite(value) ? zero_padded(digits)
                                          : space_padded(digits, kFixedWidth));
}

VG_Result VG_Byte_Writer::write_ascii_fixed_point(VG_Logical_Point point) {
  return write_text(zero_padded(Digits(point.x)), ',', zero_padded(Digits(point.y)));
}

VG_Result VG_Byte_Writer::write_ascii_point(VG_Logical_Point point) {
  // Two coordinates of up to 11 characters and the comma make 23. No terminator is needed, as the
  // view carries its length.
  char text[2 * kFixedWidth + 1];
  char* end = std::to_chars(text, text + kFixedWidth, point.x).ptr;
  *end++ = ',';
  return write_piece(std::string_view(text, std::to_chars(end, std::end(text), point.y).ptr));
}

VG_Result VG_Byte_Writer::write_ascii_points(const VG_Logical_Point* points, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // The space goes before each point but the first, as in "1,2 3,4", so none trails.
    VG_TRY(i == 0 ? write_text(points[i]) : write_text(' ', points[i]));
  }
  return VG_Result::Success;
}

VG_Result VG_Byte_Writer::write_ascii_rgba(VG_RGBA32 color) {
  // The channels are bytes, which overload resolution promotes to int32_t, so 10 goes out as "10"
  // and not as a control character.
  return write_text(color.red, ',', color.green, ',', color.blue, ',', color.alpha);
}

VG_Result VG_Byte_Writer::write_hex_byte(uint8_t value) {
  std::string text;
  append_hex(text, value);
  return write_piece(text);
}

VG_Result VG_Byte_Writer::write_hex_data(VG_Bytes bytes) {
  std::string line;
  // 70 bytes make lines of 30, 30 and 10, each a tab and two digits for each byte; empty data
  // writes nothing.
  for (size_t start = 0; start < bytes.size(); start += kHexBytesPerLine) {
    line = '\t';
    for (uint8_t byte : bytes.subspan(start, std::min(kHexBytesPerLine, bytes.size() - start))) {
      append_hex(line, byte);
    }
    VG_TRY(write_line(line));
  }
  return VG_Result::Success;
}

// The 2 is for the enclosing quotes: it's has 4 characters and 1 escape, so the size is 7.
size_t VG_Byte_Writer::quoted_size(std::string_view text) {
  return text.size() + static_cast<size_t>(std::ranges::count_if(text, needs_escape)) + 2;
}

VG_Result VG_Byte_Writer::write_quoted_string(const char* text, bool force_quotes) {
  return write_quoted_string(std::string_view(text, text ? ascii_length(text) : 0), force_quotes);
}

VG_Result VG_Byte_Writer::write_quoted_string(std::string_view text, bool force_quotes) {
  // A text without special characters, such as ab, stays bare; a b needs quotes because of its
  // space.
  if (!force_quotes && reads_back_bare(text)) return write_piece(text);
  std::string quoted = "'";
  for (char character : text) {
    if (needs_escape(character)) quoted += '\\';
    quoted += character;
  }
  return write_piece(quoted += '\'');
}

VG_Result VG_Byte_Writer::write_unicode_string(const char16_t* text) {
  const std::u16string_view units(text, text ? wide_length(text) : 0);
  if (binary_) {
    // The count is in 16-bit units, not bytes: "Hi" announces 2 and is followed by 4 bytes.
    VG_TRY(write_binary('{', static_cast<int32_t>(units.size())));
    VG_TRY(write(units.size() * sizeof(char16_t), units.data()));
    return write_piece('}');
  }
  std::string digits;
  for (char16_t unit : units) {
    // The high byte comes first here, unlike in the little-endian binary form: "Hi" becomes
    // "00480069".
    append_hex(digits, static_cast<uint8_t>(unit >> 8));
    append_hex(digits, static_cast<uint8_t>(unit));
  }
  return write_text('"', digits, '"');
}

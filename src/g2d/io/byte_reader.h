#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "g2d/io/byte_source.h"
#include "g2d/values/rgba.h"

// Reads operands. Every reader is resumable: after Waiting_For_Data, repeat the same call with the
// same arguments before using any other reader. The ASCII readers skip white space before their
// operand and leave the byte that ends it.
class VG_Byte_Reader : public VG_Byte_Source {
 public:
  // --- Binary operands

  // Little-endian numbers, points and boxes, each as wide as its type; all or nothing.
  template <VG_Binary_Value... Values>
  VG_Result read_binary(Values&... values) {
    VG_TRY(require((sizeof(Values) + ...)));
    ((values = load_binary<Values>(consume(sizeof(Values)).data())), ...);
    return VG_Result::Success;
  }
  // `size` is a claim of the stream: negative is Corrupt_Data. The bytes arrive in `data` a chunk
  // at a time, as `read_in_chunks` reads them.
  VG_Result read_data(std::vector<uint8_t>& data, int32_t size);
  // A 32-bit size and that many bytes.
  VG_Result read_sized_data(std::vector<uint8_t>& data);
  VG_Result read_count(int32_t& count);
  VG_Result read_rgba(VG_RGBA32& color) { return read_rgba_array(&color, 1); }
  VG_Result read_rgba_array(VG_RGBA32* colors, size_t count);

  // Reads `count` items of `item_size` bytes, a chunk at a time, and hands each chunk's bytes to
  // `keep`, which appends its items to `values`; their room is claimed first. So the window holds
  // no more than a chunk, and `values` grows only as the bytes arrive. A value that cannot fit
  // within the bound of its object is not kept: its bytes are passed over until those beyond the
  // bound have arrived, and then it is Out_Of_Memory, so that a value cut short still answers as a
  // short read does.
  template <class Vector, class Keep>
  VG_Result read_in_chunks(Vector& values, size_t count, size_t item_size, Keep keep) {
    const VG_Result result = next_chunks(values, count, item_size, keep);
    if (result != VG_Result::Waiting_For_Data) progress_.chunked = {};
    return result;
  }
  // Whether a read in chunks has kept, or passed over, some items and is waiting for the rest.
  bool chunks_under_way() const { return progress_.chunked.done > 0; }
  // `read_in_chunks` for the two kinds of value kept as they are stored: `size` bytes appended to
  // `data`, and `count` 16-bit units appended to `units`.
  VG_Result append_bytes(std::vector<uint8_t>& data, size_t size) {
    return read_in_chunks(data, size, 1, [&data](VG_Bytes bytes) {
      data.insert(data.end(), bytes.begin(), bytes.end());
    });
  }
  template <class Units>
  VG_Result append_units(Units& units, size_t count) {
    return read_in_chunks(units, count, sizeof(char16_t), [&units](VG_Bytes bytes) {
      const size_t kept = units.size();
      units.resize(kept + bytes.size() / sizeof(char16_t));
      std::memcpy(units.data() + kept, bytes.data(), bytes.size());
    });
  }

  // Reads one byte; any but `expected` is Corrupt_Data.
  VG_Result expect_byte(char expected);

  // --- ASCII operands

  VG_Result eat_whitespace();
  VG_Result peek_past_whitespace(uint8_t& byte) {
    VG_TRY(eat_whitespace());
    return peek(byte);
  }
  VG_Result read_ascii_signed(int32_t& value);
  VG_Result read_ascii_unsigned(uint32_t& value);
  VG_Result read_ascii_uint16(uint16_t& value);
  VG_Result read_ascii_int16(int16_t& value);
  VG_Result read_ascii_double(double& value);
  VG_Result read_ascii_point(VG_Logical_Point& point);
  VG_Result read_ascii_box(VG_Logical_Box& box);
  VG_Result read_ascii_rgba(VG_RGBA32& color);
  VG_Result read_ascii_rgba_array(VG_RGBA32* colors, size_t count);
  // Four channels (`index` becomes -1), or one number that is not negative (`color` is left alone).
  VG_Result read_ascii_rgba_or_index(VG_RGBA32& color, int32_t& index);
  VG_Result read_hex_byte(uint8_t& value);
  // `size` is a claim of the stream: negative is Corrupt_Data.
  VG_Result read_hex_data(std::vector<uint8_t>& data, int32_t size);
  // A decimal size and that many bytes in hexadecimal.
  VG_Result read_sized_hex_data(std::vector<uint8_t>& data);
  // A bare word or a quoted text, up to its first zero byte. The byte that ends it counts against
  // `max_length`.
  VG_Result read_quoted_string(std::string& text, size_t max_length);

  // --- Parentheses

  int32_t paren_depth() const { return paren_depth_; }
  void adjust_paren_depth(int32_t change) { paren_depth_ = wrapping_add(paren_depth_, change); }
  // White space, then that parenthesis (else Corrupt_Data), which is counted in the depth.
  VG_Result read_open_paren() { return read_paren('(', +1); }
  VG_Result read_close_paren() { return read_paren(')', -1); }
  // Consumes everything up to and including the ")" that brings the depth down to `target_depth`.
  // The bytes are appended to `capture` when there is one.
  VG_Result skip_past_matching_paren(int32_t target_depth, std::vector<uint8_t>* capture = nullptr);

 protected:
  VG_Byte_Reader() = default;
  ~VG_Byte_Reader() = default;

  void reset_reader();

 private:
  // What each reader remembers while it waits.
  struct Integer_Progress {
    int stage = 0;
    bool negative = false;
    uint64_t magnitude = 0;
  };
  struct Double_Progress {
    int stage = 0;
    bool negative = false;
    bool has_exponent = false;
    std::string mantissa;
  };
  struct Color_Progress {
    int stage = 0;
    int32_t first = 0;  // The red channel or an index.
    VG_RGBA32 value;
  };
  struct Text_Progress {
    bool begun = false;
    bool escaped = false;
    uint8_t quote = 0;
    std::string gathered;
  };
  struct Skip_Progress {
    bool in_quote = false;
    bool escaped = false;
    size_t block_left = 0;   // Bytes of a "{" block that are still to be passed.
    size_t text_excess = 0;  // What follows them if the block turns out to be 16-bit text.
  };
  struct Chunked_Progress {
    size_t done = 0;       // The items kept, or passed over, so far.
    bool passing = false;  // The value could not fit within the bound of its object.
  };
  struct Progress {
    Integer_Progress integer;
    Double_Progress real;
    Color_Progress color;
    Text_Progress text;
    Skip_Progress skip;
    int point_stage = 0;
    int32_t point_x = 0;
    int box_stage = 0;
    VG_Logical_Point box_minimum;
    size_t array_index = 0;
    int data_stage = 0;
    int32_t data_size = 0;
    Chunked_Progress chunked;
  };

  template <class Vector, class Keep>
  VG_Result next_chunks(Vector& values, size_t count, size_t item_size, Keep& keep) {
    Chunked_Progress& progress = progress_.chunked;
    const size_t fitting = items_that_fit(values);
    if (progress.done == 0) progress.passing = count > fitting;
    // Most values are one chunk or less, and need no division.
    const size_t per_chunk =
        count * item_size <= kChunkSize ? count : std::max<size_t>(1, kChunkSize / item_size);
    while (progress.done < count) {
      size_t items = std::min(count - progress.done, per_chunk);
      // A value passed over needs only its first item beyond the bound to be refused.
      if (progress.passing) items = std::min(items, fitting + 1 - progress.done);
      VG_TRY(require(items * item_size));
      if (progress.passing && progress.done + items > fitting) return VG_Result::Out_Of_Memory;
      if (!progress.passing) VG_TRY(claim_room(values, items));
      const VG_Bytes bytes = consume(items * item_size);
      if (!progress.passing) keep(bytes);
      progress.done += items;
    }
    return VG_Result::Success;
  }
  VG_Result read_sign(bool& negative);
  VG_Result read_integer(int64_t& value, bool allow_sign);
  template <class Integer>
  VG_Result read_in_range(Integer& value, int64_t least, int64_t most);
  VG_Result gather_digits(std::string& digits);
  VG_Result gather_text(size_t max_length);
  VG_Result read_paren(char paren, int32_t depth_change);
  VG_Result scan_to_paren(int32_t target_depth, std::vector<uint8_t>* capture);
  VG_Result pass_block(std::vector<uint8_t>* capture);
  // Consumes `size` bytes that have arrived, and keeps them in `capture` when there is one.
  VG_Result pass(size_t size, std::vector<uint8_t>* capture, VG_Bytes& bytes);

  Progress progress_;
  int32_t paren_depth_ = 0;
};

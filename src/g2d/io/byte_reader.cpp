/*
 * Decodes the operands of a stream whose bytes arrive in pieces. A reader that runs out answers
 * Waiting_For_Data and is called again once there is more; what it has already consumed is kept in
 * progress_. Larger readers are built from smaller ones, each with its own part of progress_, so
 * that a nested reader does not disturb the one around it. in_stages skips the steps that are
 * done, and settle clears the progress on every result but waiting, so that the next operand
 * starts afresh.
 */
#include "g2d/io/byte_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "g2d/values/versions.h"
#include "os/digits.h"

namespace {

constexpr uint64_t kMaxMagnitude = UINT32_MAX;

bool is_digit(uint8_t byte) { return byte >= '0' && byte <= '9'; }
bool is_decimal_mark(uint8_t byte) { return byte == '.' || byte == ','; }

// Passes `result` on, and forgets a reader's progress unless it is going to be resumed.
template <class Progress>
VG_Result settle(Progress& progress, VG_Result result) {
  if (result != VG_Result::Waiting_For_Data) progress = {};
  return result;
}

// Runs the steps from number `stage` on. The readers of single operands are called for every few
// bytes of a stream, so they count their stages in place of being coroutines.
template <class... Steps>
VG_Result in_stages(int& stage, Steps... steps) {
  VG_Result result;
  // With stage at 2, the first two steps are passed over and the third runs. A step that fails or
  // waits ends the chain with its result. One that waits is called again, so it must keep its own
  // progress or consume nothing before it waits.
  int number = 0;
  (void)((number++ < stage || ((result = steps()) == VG_Result::Success && ++stage > 0)) && ...);
  return settle(stage, result);
}

// `mantissa` is digits with exactly one ".".
double to_double(const std::string& mantissa, int64_t exponent) {
  const std::string text = mantissa + 'e' + std::to_string(exponent);
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
    return value;
  // Out of range: the place of the first digit that is not zero tells which way. "0123.4" has 3
  // whole digits, and with exponent 400 it means infinity; "0.005" gives -3, and with exponent
  // -400 it means zero.
  const int64_t whole_digits = static_cast<int64_t>(mantissa.find('.')) -
                               static_cast<int64_t>(mantissa.find_first_not_of("0."));
  return whole_digits + exponent > 0 ? HUGE_VAL : 0.0;
}

}  // namespace

void VG_Byte_Reader::reset_reader() {
  reset_source();
  progress_ = {};
  paren_depth_ = 0;
}

VG_Result VG_Byte_Reader::read_data(std::vector<uint8_t>& data, int32_t size) {
  if (size < 0) return VG_Result::Corrupt_Data;
  if (!chunks_under_way()) data.clear();
  return append_bytes(data, static_cast<size_t>(size));
}

VG_Result VG_Byte_Reader::read_sized_data(std::vector<uint8_t>& data) {
  return in_stages(
      progress_.data_stage, [&] { return read_binary(progress_.data_size); },
      [&] { return read_data(data, progress_.data_size); });
}

VG_Result VG_Byte_Reader::read_count(int32_t& count) {
  uint8_t small = 0;
  // One byte gives 1 to 255. A zero announces 16 bits more, to which 256 is added: 0 and then 44
  // mean 300. The zero is only looked at here, and read again together with the excess.
  VG_TRY(peek(small));
  if (small != 0) {
    count = consume(1).front();
    return VG_Result::Success;
  }
  uint16_t excess = 0;
  VG_TRY(read_binary(small, excess));
  count = excess + 256;
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::read_rgba_array(VG_RGBA32* colors, size_t count) {
  VG_TRY(require(4 * count));
  const bool red_first = stream_version() >= VG_Version::kRedFirstColors;
  for (VG_RGBA32& color : std::span(colors, count)) {
    const VG_Bytes bytes = consume(4);
    color = {bytes[red_first ? 0 : 2], bytes[1], bytes[red_first ? 2 : 0], bytes[3]};
  }
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::expect_byte(char expected) {
  char byte = 0;
  VG_TRY(read_binary(byte));
  return byte == expected ? VG_Result::Success : VG_Result::Corrupt_Data;
}

VG_Result VG_Byte_Reader::eat_whitespace() {
  for (uint8_t byte = 0;; consume(1)) {
    // Success means that a byte other than whitespace is buffered, so callers use
    // buffered().front() without a test of their own.
    VG_TRY(peek(byte));
    if (!is_stream_whitespace(byte)) return VG_Result::Success;
  }
}

VG_Result VG_Byte_Reader::read_sign(bool& negative) {
  VG_TRY(eat_whitespace());
  const uint8_t byte = buffered().front();
  negative = byte == '-';
  if (negative || byte == '+') consume(1);
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::read_integer(int64_t& value, bool allow_sign) {
  Integer_Progress& number = progress_.integer;
  // A stage of its own: after a wait behind "-", a second look for a sign would find a digit and
  // make the number positive.
  const auto sign = [&] { return allow_sign ? read_sign(number.negative) : VG_Result(); };
  const auto first_digit = [&]() -> VG_Result {
    VG_TRY(eat_whitespace());
    return is_digit(buffered().front()) ? VG_Result::Success : VG_Result::Corrupt_Data;
  };
  // The number ends at a byte that is not a digit, which must have arrived and stays in the
  // buffer. Digits at the end of the buffer therefore wait, as more may follow. Each is added and
  // then consumed, so none counts twice after a wait.
  const auto digits = [&]() -> VG_Result {
    for (uint8_t byte = 0;; consume(1)) {
      VG_TRY(peek(byte));
      if (!is_digit(byte)) break;
      number.magnitude = number.magnitude * 10 + (byte - '0');
      if (number.magnitude > kMaxMagnitude) return VG_Result::Corrupt_Data;
    }
    value = static_cast<int64_t>(number.magnitude) * (number.negative ? -1 : 1);
    return VG_Result::Success;
  };
  return settle(number, in_stages(number.stage, sign, first_digit, digits));
}

template <class Integer>
VG_Result VG_Byte_Reader::read_in_range(Integer& value, int64_t least, int64_t most) {
  int64_t number = 0;
  // Read at full width first, so that 65536 is refused as a uint16_t and not cut to 0.
  VG_TRY(read_integer(number, true));
  if (number < least || number > most) return VG_Result::Corrupt_Data;
  value = static_cast<Integer>(number);
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::read_ascii_signed(int32_t& value) {
  return read_in_range(value, INT64_MIN, INT64_MAX);  // Keeps the low 32 bits.
}

VG_Result VG_Byte_Reader::read_ascii_unsigned(uint32_t& value) {
  int64_t number = 0;
  VG_TRY(read_integer(number, false));
  value = static_cast<uint32_t>(number);
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::read_ascii_uint16(uint16_t& value) {
  return read_in_range(value, 0, UINT16_MAX);
}

VG_Result VG_Byte_Reader::read_ascii_int16(int16_t& value) {
  return read_in_range(value, -INT16_MAX, INT16_MAX);
}

VG_Result VG_Byte_Reader::gather_digits(std::string& digits) {
  for (uint8_t byte = 0;; consume(1)) {
    VG_TRY(peek(byte));
    if (!is_digit(byte)) return VG_Result::Success;
    VG_TRY(check_object_memory(digits.size() + 1));
    digits += static_cast<char>(byte);
  }
}

VG_Result VG_Byte_Reader::read_ascii_double(double& value) {
  // For "-12,5e2" the mantissa grows from "0" to "012", "012." and "012.5", and the exponent 2
  // makes the value -1250.
  Double_Progress& number = progress_.real;
  const auto sign = [&] { return read_sign(number.negative); };
  const auto first_digit = [&]() -> VG_Result {
    VG_TRY(eat_whitespace());
    const uint8_t byte = buffered().front();
    // The leading zero lets ".5" pass as "0.5".
    number.mantissa = "0";
    return is_digit(byte) || is_decimal_mark(byte) ? VG_Result::Success : VG_Result::Corrupt_Data;
  };
  const auto whole_part = [&]() -> VG_Result {
    VG_TRY(gather_digits(number.mantissa));
    number.mantissa += '.';
    if (is_decimal_mark(buffered().front())) consume(1);
    return VG_Result::Success;
  };
  const auto fraction = [&]() -> VG_Result {
    VG_TRY(gather_digits(number.mantissa));
    const uint8_t byte = buffered().front();
    number.has_exponent = byte == 'e' || byte == 'E';
    if (number.has_exponent) consume(1);
    return VG_Result::Success;
  };
  const auto exponent = [&]() -> VG_Result {
    int64_t power = 0;
    if (number.has_exponent) VG_TRY(read_integer(power, true));
    value = to_double(number.mantissa, power) * (number.negative ? -1 : 1);
    return VG_Result::Success;
  };
  return settle(number, in_stages(number.stage, sign, first_digit, whole_part, fraction, exponent));
}

VG_Result VG_Byte_Reader::read_ascii_point(VG_Logical_Point& point) {
  return in_stages(
      progress_.point_stage, [&] { return read_ascii_signed(progress_.point_x); },
      [&] { return expect_byte(','); },
      [&] {
        point.x = progress_.point_x;
        return read_ascii_signed(point.y);
      });
}

VG_Result VG_Byte_Reader::read_ascii_box(VG_Logical_Box& box) {
  return in_stages(
      progress_.box_stage, [&] { return read_ascii_point(progress_.box_minimum); },
      [&] {
        box.minimum = progress_.box_minimum;
        return read_ascii_point(box.maximum);
      });
}

VG_Result VG_Byte_Reader::read_ascii_rgba_or_index(VG_RGBA32& color, int32_t& index) {
  Color_Progress& read = progress_.color;
  // At stage 0 the first number is not complete yet. Once it is, the byte after it decides: "17 "
  // is index 17, "17,0,0,255" a colour. That comma is already buffered, so in_stages passes it at
  // once and the first number is not read twice.
  if (read.stage == 0) {
    VG_TRY(read_in_range(read.first, 0, INT32_MAX));
    if (buffered().front() != ',') {
      index = read.first;
      return VG_Result::Success;
    }
    if (read.first > UINT8_MAX) return VG_Result::Corrupt_Data;
  }
  const auto comma = [&] { return expect_byte(','); };
  const auto channel = [&](uint8_t& value) {
    return [this, &value] { return read_in_range(value, 0, UINT8_MAX); };
  };
  VG_TRY(in_stages(read.stage, comma, channel(read.value.green), comma, channel(read.value.blue),
                   comma, channel(read.value.alpha)));
  color = read.value;
  color.red = static_cast<uint8_t>(read.first);
  index = -1;
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::read_ascii_rgba(VG_RGBA32& color) {
  int32_t index = -1;
  VG_TRY(read_ascii_rgba_or_index(color, index));
  return index < 0 ? VG_Result::Success : VG_Result::Corrupt_Data;
}

VG_Result VG_Byte_Reader::read_ascii_rgba_array(VG_RGBA32* colors, size_t count) {
  size_t& next = progress_.array_index;
  VG_Result result;
  while (next < count && (result = read_ascii_rgba(colors[next])) == VG_Result::Success) ++next;
  return settle(next, result);
}

VG_Result VG_Byte_Reader::read_hex_byte(uint8_t& value) {
  std::array<uint8_t, 2> digits{};
  VG_TRY(eat_whitespace());
  // Both digits are read at once, so whitespace may stand between bytes but not between the digits
  // of one.
  VG_TRY(read_binary(digits));
  const int high = os::hexDigitValue(digits[0]);
  const int low = os::hexDigitValue(digits[1]);
  if (high < 0 || low < 0) return VG_Result::Corrupt_Data;
  value = static_cast<uint8_t>(high << 4 | low);
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::read_hex_data(std::vector<uint8_t>& data, int32_t size) {
  if (size < 0) return VG_Result::Corrupt_Data;
  size_t& next = progress_.array_index;
  // Empties the vector for a new read and changes nothing when one resumes. The vector grows as
  // digits arrive, not by the announced size, which may be far larger than what follows.
  data.resize(next);
  VG_Result result;
  uint8_t byte = 0;
  while (next < static_cast<size_t>(size) && (result = read_hex_byte(byte)) == VG_Result::Success &&
         (result = claim_room(data, 1)) == VG_Result::Success) {
    data.push_back(byte);
    ++next;
  }
  return settle(next, result);
}

VG_Result VG_Byte_Reader::read_sized_hex_data(std::vector<uint8_t>& data) {
  return in_stages(
      progress_.data_stage, [&] { return read_ascii_signed(progress_.data_size); },
      [&] { return read_hex_data(data, progress_.data_size); });
}

VG_Result VG_Byte_Reader::read_quoted_string(std::string& text, size_t max_length) {
  const VG_Result result = gather_text(max_length);
  // c_str() cuts the text at its first zero byte.
  if (result == VG_Result::Success) text = progress_.text.gathered.c_str();
  return settle(progress_.text, result);
}

VG_Result VG_Byte_Reader::gather_text(size_t max_length) {
  Text_Progress& text = progress_.text;
  if (!text.begun) {
    VG_TRY(eat_whitespace());
    text.begun = true;
    const uint8_t first = buffered().front();
    if (first == '\'' || first == '"') text.quote = consume(1).front();
  }
  for (uint8_t byte = 0;; consume(1)) {
    VG_TRY(peek(byte));
    // Tested before the end is looked for, so the text must be shorter than max_length: a limit of
    // 40 admits 39 bytes.
    if (text.gathered.size() >= max_length) return VG_Result::Corrupt_Data;
    // The backslash is dropped and the next byte taken as it is, so 'it\'s' gives it's. The flag
    // is kept in progress_, as a wait may fall between the two.
    if (text.escaped) {
      text.escaped = false;
    } else if (byte == '\\') {
      text.escaped = true;
      continue;
    } else if (text.quote != 0) {
      if (byte == text.quote) break;
    } else if (byte == ' ' || byte == ')') {
      return VG_Result::Success;
    } else if (byte == '\'' || byte == '(' || byte == '{') {
      return VG_Result::Corrupt_Data;
    }
    text.gathered += static_cast<char>(byte);
  }
  consume(1);
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::read_paren(char paren, int32_t depth_change) {
  VG_TRY(eat_whitespace());
  VG_TRY(expect_byte(paren));
  adjust_paren_depth(depth_change);
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::skip_past_matching_paren(int32_t target_depth,
                                                   std::vector<uint8_t>* capture) {
  return settle(progress_.skip, scan_to_paren(target_depth, capture));
}

VG_Result VG_Byte_Reader::scan_to_paren(int32_t target_depth, std::vector<uint8_t>* capture) {
  Skip_Progress& scan = progress_.skip;
  for (uint8_t byte = 0;;) {
    VG_TRY(pass_block(capture));
    VG_TRY(peek(byte));
    // A "{" outside quotes starts a block whose bytes could look like parens or quotes, so it is
    // passed by its size. The five bytes are awaited together; until then the "{" stays unread.
    if (byte == '{' && !scan.escaped && !scan.in_quote) {
      VG_TRY(require(1 + sizeof(int32_t)));
      VG_Bytes lead;
      VG_TRY(pass(1 + sizeof(int32_t), capture, lead));
      const auto size = load_binary<int32_t>(&lead[1]);
      if (size <= 0) return VG_Result::Corrupt_Data;
      scan.block_left = static_cast<size_t>(size);
      // A text of n units takes 2n bytes and "}". After the first n there are n + 1 left: 5 units
      // are 5 bytes and then 6.
      scan.text_excess = scan.block_left + 1;
      continue;
    }
    VG_Bytes passed;
    VG_TRY(pass(1, capture, passed));
    // An escaped byte only ends the escape, so a doubled backslash cancels out and "\)" closes
    // nothing.
    if (scan.escaped || byte == '\\') {
      scan.escaped = !scan.escaped;
    } else if (byte == '\'') {
      scan.in_quote = !scan.in_quote;
    } else if (!scan.in_quote && byte == '(') {
      if (paren_depth_ == INT32_MAX) return VG_Result::Corrupt_Data;
      adjust_paren_depth(+1);
    } else if (!scan.in_quote && byte == ')') {
      adjust_paren_depth(-1);
      // Parens are counted in paren_depth_ itself, which lasts through a wait. From depth 1 with
      // target 0, "(B) ')' )" goes to 2, back to 1, ignores the quoted one and ends at 0.
      if (paren_depth_ <= target_depth) return VG_Result::Success;
    }
  }
}

// The number after a "{" counts the bytes of a binary object, its "}" included, but the units of a
// 16-bit text. A block that does not end in "}" is therefore a text, with its second half to come.
VG_Result VG_Byte_Reader::pass_block(std::vector<uint8_t>* capture) {
  Skip_Progress& scan = progress_.skip;
  while (scan.block_left > 0) {
    // Without a capture the block is skipped but for its last byte, which has to be seen below.
    // block_left is then 1, so a resumed call skips nothing more.
    if (!capture) skip(std::exchange(scan.block_left, 1) - 1);
    VG_TRY(require(1));
    VG_Bytes passed;
    VG_TRY(pass(std::min(scan.block_left, buffered().size()), capture, passed));
    scan.block_left -= passed.size();
    if (scan.block_left == 0 && passed.back() != '}') {
      // The exchange leaves 0, so a second half ends the block whatever its last byte is.
      scan.block_left = std::exchange(scan.text_excess, 0);
    }
  }
  return VG_Result::Success;
}

VG_Result VG_Byte_Reader::pass(size_t size, std::vector<uint8_t>* capture, VG_Bytes& bytes) {
  if (capture) VG_TRY(claim_room(*capture, size));
  bytes = consume(size);
  if (capture) capture->insert(capture->end(), bytes.begin(), bytes.end());
  return VG_Result::Success;
}

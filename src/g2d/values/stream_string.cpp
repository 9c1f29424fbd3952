/*
 * Holds a text as 8-bit characters, as 16-bit units or as no text, and moves it to and from the
 * stream. `assign` replaces the form and both buffers together, so they can't disagree. For an
 * Ascii text the 16-bit buffer is just a cache that `wide_view` fills on demand. Writing checks
 * the length and then chooses the string kind by form, while reading chooses by the first
 * character after whitespace.
 */
#include "g2d/values/stream_string.h"

#include <algorithm>

#include "g2d/io/byte_reader.h"
#include "g2d/io/byte_writer.h"
#include "kwxutil/text_length.h"
#include "os/digits.h"

namespace {

using Bytes = VG_Characters<char>;
using Units = VG_Characters<char16_t>;

constexpr size_t kMaxQuotedLength = 65536;
constexpr size_t kDigitsPerUnit = 4;

// Callers must have checked that each unit is at most 127, or the cast would lose its upper bits.
Bytes narrow_copy(std::u16string_view units) {
  Bytes bytes(units.size(), '\0');
  std::ranges::transform(units, bytes.begin(), [](char16_t c) { return static_cast<char>(c); });
  return bytes;
}

Units widen_copy(std::string_view bytes) {
  Units units(bytes.size(), u'\0');
  // The cast to `uint8_t` prevents sign extension where `char` is signed: byte 0xE9 becomes
  // 0x00E9, not 0xFFE9.
  std::ranges::transform(bytes, units.begin(), [](char c) { return static_cast<uint8_t>(c); });
  return units;
}

// A byte that is no digit counts as 0.
int hex_digit_value(char digit) {
  return std::max(os::hexDigitValue(static_cast<uint8_t>(digit)), 0);
}

// Takes the most significant digit first: "00410042" gives 0x0041 and 0x0042. The number of digits
// must be a multiple of four, or the last ones would index past the end.
Units units_from_hex(std::string_view digits) {
  Units units(digits.size() / kDigitsPerUnit, u'\0');
  for (size_t i = 0; i < digits.size(); ++i) {
    char16_t& unit = units[i / kDigitsPerUnit];
    unit = static_cast<char16_t>(unit << 4 | hex_digit_value(digits[i]));
  }
  return units;
}

template <class Text>
bool same_text(const Text& a, const Text& b, bool match_case) {
  if (match_case) return a == b;
  // Folds only A to Z; letters outside ASCII must match exactly.
  const auto lower = [](int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

const VG_Stream_String VG_Stream_String::empty_string{""};

VG_Stream_String::VG_Stream_String(const char* text) {
  set_ascii(text ? static_cast<int32_t>(ascii_length(text)) : 0, text);
}

VG_Stream_String::VG_Stream_String(const char16_t* text) {
  set_wide(text ? static_cast<int32_t>(wide_length(text)) : 0, text);
}

VG_Stream_String::VG_Stream_String(std::string_view text) {
  set_ascii(static_cast<int32_t>(text.size()), text.data());
}

void VG_Stream_String::assign(Form form, Bytes ascii, Units wide) {
  form_ = form;
  ascii_ = std::move(ascii);
  wide_ = std::move(wide);
}

void VG_Stream_String::set_ascii(int32_t length, const char* text) {
  if (!text || length <= 0) return assign(No_Text, {}, {});
  assign(Ascii, Bytes(text, static_cast<size_t>(length)), {});
}

void VG_Stream_String::set_wide(int32_t length, const char16_t* text) {
  if (!text || length <= 0) return assign(No_Text, {}, {});
  const std::u16string_view units(text, static_cast<size_t>(length));
  // Units that all fit in 7 bits are stored as Ascii, so the text equals the same one given as
  // `char`, since `equals` compares forms first.
  if (std::ranges::any_of(units, [](char16_t unit) { return unit > 127; })) {
    assign(Wide, {}, Units(units));
  } else {
    assign(Ascii, narrow_copy(units), {});
  }
}

int32_t VG_Stream_String::length() const {
  return static_cast<int32_t>(form_ == Wide ? wide_.size() : ascii_.size());
}

// Also null for a Wide text, whose 8-bit buffer is empty.
const char* VG_Stream_String::ascii() const { return ascii_.empty() ? nullptr : ascii_.c_str(); }

const char16_t* VG_Stream_String::wide() const { return is_empty() ? nullptr : wide_view().data(); }

std::u16string_view VG_Stream_String::wide_view() const {
  // True only for an Ascii text not yet widened, as a Wide one has no bytes. The view lasts until
  // the text is next assigned.
  if (wide_.size() < ascii_.size()) wide_ = widen_copy(ascii_);
  return wide_;
}

VG_Result VG_Stream_String::check_length(bool binary) const {
  if (form_ != Wide) return check_length(ascii_);
  // Outside binary, each unit counts as four digits: 16383 units make 65532 and pass, 16384 make
  // 65536 and fail.
  return binary || kDigitsPerUnit * wide_.size() < kMaxQuotedLength ? VG_Result::Success
                                                                    : VG_Result::Usage_Error;
}

VG_Result VG_Stream_String::check_length(const VG_Byte_Writer& file) const {
  return check_length(file.binary_switch());
}

VG_Result VG_Stream_String::check_length(std::string_view text) {
  return text.size() < kMaxQuotedLength ? VG_Result::Success : VG_Result::Usage_Error;
}

VG_Result VG_Stream_String::write(VG_Byte_Writer& file, bool force_quotes) const {
  VG_TRY(check_length(file));
  if (form_ == Wide) return file.write_unicode_string(wide());
  return file.write_quoted_string(ascii(), force_quotes);
}

VG_Result VG_Stream_String::read(VG_Byte_Reader& file) {
  return reading_.run([&] { return read_any_form(file); });
}

VG_Reading VG_Stream_String::read_any_form(VG_Byte_Reader& file) {
  uint8_t first = 0;
  VG_READ(file.eat_whitespace());
  // Only peeked, so that an opening quote is still there for `read_quoted_string`.
  VG_READ(file.peek(first));

  if (first == '{') {
    int32_t count = 0;
    VG_READ(file.read_binary(first, count));
    // Checked before the cast, which would make a negative count huge. The upper limit keeps the
    // size in bytes, twice the count, within `int32_t`.
    if (count < 0 || count > INT32_MAX / 2) co_return VG_Result::Corrupt_Data;
    Units units;
    VG_READ(file.append_units(units, static_cast<size_t>(count)));
    VG_READ(file.expect_byte('}'));
    // The text is kept in no more room than it takes, so that what holds it is known from it.
    units.shrink_to_fit();
    // The previous text survives until the closing brace has been read. Unlike `set_wide`, this
    // keeps the Wide form even for plain ASCII units.
    assign(Wide, {}, std::move(units));
    co_return VG_Result::Success;
  }

  std::string text;
  VG_READ(file.read_quoted_string(text, kMaxQuotedLength));
  if (text.empty()) {
    assign(No_Text, {}, {});
  } else if (first == '"') {
    // `units_from_hex` relies on this check.
    if (text.size() % kDigitsPerUnit != 0) co_return VG_Result::Corrupt_Data;
    assign(Wide, {}, units_from_hex(text));
  } else {
    assign(Ascii, Bytes(text), {});
  }
  co_return VG_Result::Success;
}

bool VG_Stream_String::equals(const VG_Stream_String& other, bool match_case) const {
  if (form_ != other.form_) return false;
  return form_ == Wide ? same_text(wide_, other.wide_, match_case)
                       : same_text(ascii_, other.ascii_, match_case);
}

// The argument becomes a temporary stream string, so null compares like an empty text.
bool VG_Stream_String::equals_ignore_case(const char* text) const { return equals(text, false); }

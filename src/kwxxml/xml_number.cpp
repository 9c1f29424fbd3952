#include "kwxxml/xml_number.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "kwxutil/numeral.h"

namespace KWXXmlObjects {

using KWXUtil::Numeral;
using KWXUtil::String;

namespace {

constexpr int kDoubleDigits = 32;
constexpr size_t kLongestNumber = 39;
// More digits than any whole number of 32 bits has.
constexpr size_t kLongestWhole = 10;
// Far beyond the length of any text, so that an exponent held at it still decides rightly.
constexpr int64_t kExponentLimit = int64_t{1} << 48;

template <class... Arguments>
String format(Arguments... arguments) {
  char text[kLongestNumber];
  const char* end = std::to_chars(std::begin(text), std::end(text), arguments...).ptr;
  return String(std::string_view(text, end));
}

// The numeral that the whole of `number` is.
std::optional<Numeral> numeralOf(std::string_view number) {
  const Numeral numeral = KWXUtil::scanNumeral(number);
  if (!numeral.spells(number)) return std::nullopt;
  return numeral;
}

int64_t exponentOf(const Numeral& numeral) {
  int64_t exponent = 0;
  for (const char digit : numeral.exponent) {
    exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
  }
  return numeral.negativeExponent ? -exponent : exponent;
}

// The number as an integer, when it is whole and fits 32 bits.
std::optional<int32_t> wholeValue(const Numeral& numeral) {
  std::string digits = std::string(numeral.integer).append(numeral.fraction);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return 0;
  // The power of ten of the last digit.
  const int64_t scale = exponentOf(numeral) - static_cast<int64_t>(numeral.fraction.size());
  if (scale < 0) {
    const size_t fractional = static_cast<size_t>(-scale);
    if (fractional >= digits.size()) return std::nullopt;
    if (digits.find_first_not_of('0', digits.size() - fractional) != std::string::npos) {
      return std::nullopt;
    }
    digits.resize(digits.size() - fractional);
  } else {
    if (static_cast<uint64_t>(scale) + digits.size() > kLongestWhole) return std::nullopt;
    digits.append(static_cast<size_t>(scale), '0');
  }
  if (digits.size() > kLongestWhole) return std::nullopt;
  int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (numeral.negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

std::string_view trimXmlSpace(std::string_view text) {
  const size_t first = text.find_first_not_of(kXmlSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kXmlSpace) + 1 - first);
}

String formatDouble(double value) {
  return format(value, std::chars_format::general, kDoubleDigits);
}

String formatLong(int32_t value) { return format(value); }

bool parseDouble(const String& text, double& value) {
  const std::string_view number = trimXmlSpace(text.utf8View());
  if (!numeralOf(number)) return false;
  const std::optional<double> read = String(number).toFiniteDouble();
  if (read) value = *read;
  return read.has_value();
}

bool parseLong(const String& text, int32_t& value) {
  const std::string_view number = trimXmlSpace(text.utf8View());
  const std::optional<Numeral> numeral = numeralOf(number);
  if (!numeral || number.find(',') != std::string_view::npos) return false;
  const std::optional<int32_t> read = wholeValue(*numeral);
  if (read) value = *read;
  return read.has_value();
}

}  // namespace KWXXmlObjects

#include "os/number.h"

#include <algorithm>
#include <string>

namespace os {
namespace {

// The longest group of digits that a 64-bit integer always holds.
constexpr size_t kMaxShortGroup = 18;
// More digits than any whole number of 32 bits has.
constexpr size_t kLongestWhole = 10;
// Far beyond the length of any text, so that an exponent held at it still decides rightly.
constexpr int64_t kExponentLimit = int64_t{1} << 48;

bool takeOneOf(std::string_view& text, std::string_view bytes) {
  if (text.empty() || bytes.find(text.front()) == bytes.npos) return false;
  text.remove_prefix(1);
  return true;
}

// Skips a sign and tells whether it was a minus.
bool takeSign(std::string_view& text) { return !takeOneOf(text, "+") && takeOneOf(text, "-"); }

std::string_view takeDigits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

double shortGroupValue(std::string_view digits) {
  int64_t value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return static_cast<double>(value);
}

bool allZeros(std::string_view digits) {
  return digits.find_first_not_of('0') == std::string_view::npos;
}

// Integer + fraction / 10^n, then scaled. This can be one bit off the nearest double; nothing
// when the sum leaves the normal doubles, where its steps would lose what the text says.
std::optional<double> sumOfGroups(const Numeral& numeral) {
  double divisor = 1;
  for (size_t i = 0; i < numeral.fraction.size(); ++i) divisor *= 10;
  const double digits =
      shortGroupValue(numeral.integer) + shortGroupValue(numeral.fraction) / divisor;
  if (digits == 0) return 0.0;
  const double scale = std::pow(10.0, shortGroupValue(numeral.exponent));
  const double value = numeral.negativeExponent ? digits / scale : digits * scale;
  if (!std::isfinite(scale) || !std::isnormal(value)) return std::nullopt;
  return value;
}

// Rounded correctly: the 32 significant digits that the toolkit writes give back the same bits.
NumeralValue nearestDouble(const Numeral& numeral) {
  if (allZeros(numeral.integer) && allZeros(numeral.fraction)) return {0, true};
  std::string text = "0";
  text.append(numeral.integer).append(".").append(numeral.fraction);
  text.append(numeral.negativeExponent ? "e-0" : "e0").append(numeral.exponent);
  double value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  if (read.ec == std::errc() && value != 0 && std::isfinite(value)) return {value, true};
  // Beyond the doubles: too small to be told from 0, or too large for one.
  const bool belowOne = allZeros(numeral.integer);
  const bool tiny = numeral.exponent.empty() ? belowOne : numeral.negativeExponent;
  return {tiny ? 0 : HUGE_VAL, false};
}

int64_t exponentOf(const Numeral& numeral) {
  int64_t exponent = 0;
  for (const char digit : numeral.exponent) {
    exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
  }
  return numeral.negativeExponent ? -exponent : exponent;
}

// The numeral as an integer, when it is whole and fits 32 bits.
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

// The numeral that all of `text`, without the XML white space around it, is.
std::optional<Numeral> wholeNumeral(std::string_view text, Point point) {
  const std::string_view number = trimXmlSpace(text);
  const Numeral numeral = scanNumeral(number, point);
  if (!numeral.spells(number)) return std::nullopt;
  return numeral;
}

// The double nearest the numeral, so that the text and the 32 digits written for it read as one
// double by any reader; nothing beyond the doubles.
std::optional<double> decimalOf(const std::optional<Numeral>& numeral) {
  if (!numeral) return std::nullopt;
  const auto [value, inRange] = nearestDouble(*numeral);
  if (!inRange) return std::nullopt;
  return numeral->negative ? -value : value;
}

}  // namespace

std::string_view trimXmlSpace(std::string_view text) {
  const size_t first = text.find_first_not_of(kXmlSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kXmlSpace) + 1 - first);
}

Numeral scanNumeral(std::string_view text, Point point) {
  const size_t size = text.size();
  Numeral numeral;
  numeral.negative = takeSign(text);
  numeral.integer = takeDigits(text);
  if (takeOneOf(text, point == Point::FullStop ? "." : ".,")) numeral.fraction = takeDigits(text);
  if (takeOneOf(text, "eE")) {
    numeral.hasExponent = true;
    numeral.negativeExponent = takeSign(text);
    numeral.exponent = takeDigits(text);
  }
  numeral.length = size - text.size();
  return numeral;
}

NumeralValue valueOf(const Numeral& numeral) {
  const size_t longestGroup =
      std::max({numeral.integer.size(), numeral.fraction.size(), numeral.exponent.size()});
  const std::optional<double> sum =
      longestGroup > kMaxShortGroup ? std::nullopt : sumOfGroups(numeral);
  NumeralValue result = sum ? NumeralValue{*sum, true} : nearestDouble(numeral);
  if (numeral.negative) result.value = -result.value;
  return result;
}

std::optional<int32_t> readWholeNumber(std::string_view text) {
  const std::optional<Numeral> numeral = wholeNumeral(text, Point::FullStop);
  return numeral ? wholeValue(*numeral) : std::nullopt;
}

std::optional<double> readDecimal(std::string_view text) {
  return decimalOf(wholeNumeral(text, Point::FullStopOrComma));
}

std::optional<double> readFullStopDecimal(std::string_view text) {
  return decimalOf(wholeNumeral(text, Point::FullStop));
}

MajorVersion readMajorVersion(std::string_view text) {
  if (trimXmlSpace(text).empty()) return {};
  const std::optional<double> version = readDecimal(text);
  return {true, version ? std::optional(std::floor(*version)) : std::nullopt};
}

}  // namespace os

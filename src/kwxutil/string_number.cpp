// The String's conversion to a double.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "kwxutil/numeral.h"
#include "kwxutil/string.h"

namespace KWXUtil {
namespace {

// The longest group of digits that a 64-bit integer always holds.
constexpr size_t kMaxShortGroup = 18;

struct Number {
  double value;
  bool inRange;
};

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

// Integer + fraction / 10^n, then scaled. This can be one bit off the nearest double, but it is
// the value that stored packages have always been read as.
Number sumOfGroups(const Numeral& numeral) {
  double divisor = 1;
  for (size_t i = 0; i < numeral.fraction.size(); ++i) divisor *= 10;
  const double digits =
      shortGroupValue(numeral.integer) + shortGroupValue(numeral.fraction) / divisor;
  const double scale = std::pow(10.0, shortGroupValue(numeral.exponent));
  const double value = numeral.negativeExponent ? digits / scale : digits * scale;
  return {value, std::isfinite(scale) && std::isfinite(value)};
}

// The toolkit writes 32 significant digits; rounding them correctly gives back the same bits.
Number nearestDouble(const Numeral& numeral) {
  std::string text = "0";
  text.append(numeral.integer).append(".").append(numeral.fraction);
  text.append(numeral.negativeExponent ? "e-0" : "e0").append(numeral.exponent);
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) {
    return {value, true};
  }
  const bool belowOne = numeral.integer.find_first_not_of('0') == std::string_view::npos;
  const bool tiny = numeral.exponent.empty() ? belowOne : numeral.negativeExponent;
  return {tiny ? 0 : HUGE_VAL, false};
}

Number convert(std::string_view text) {
  const Numeral numeral = scanNumeral(text);
  const size_t longestGroup =
      std::max({numeral.integer.size(), numeral.fraction.size(), numeral.exponent.size()});
  Number result = longestGroup > kMaxShortGroup ? nearestDouble(numeral) : sumOfGroups(numeral);
  if (numeral.negative) result.value = -result.value;
  return result;
}

}  // namespace

Numeral scanNumeral(std::string_view text) {
  const size_t size = text.size();
  Numeral numeral;
  numeral.negative = takeSign(text);
  numeral.integer = takeDigits(text);
  if (takeOneOf(text, ".,")) numeral.fraction = takeDigits(text);
  if (takeOneOf(text, "eE")) {
    numeral.hasExponent = true;
    numeral.negativeExponent = takeSign(text);
    numeral.exponent = takeDigits(text);
  }
  numeral.length = size - text.size();
  return numeral;
}

double String::toDouble() const { return convert(utf8View()).value; }

std::optional<double> String::toFiniteDouble() const {
  const auto [value, inRange] = convert(utf8View());
  return inRange ? std::optional(value) : std::nullopt;
}

}  // namespace KWXUtil

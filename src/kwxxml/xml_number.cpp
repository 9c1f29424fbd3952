#include "kwxxml/xml_number.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "os/digits.h"

namespace KWXXmlObjects {

using KWXUtil::String;

namespace {

constexpr int kDoubleDigits = 32;
constexpr size_t kLongestNumber = 39;

template <class... Arguments>
String format(Arguments... arguments) {
  char text[kLongestNumber];
  const char* end = std::to_chars(std::begin(text), std::end(text), arguments...).ptr;
  return String(std::string_view(text, end));
}

}  // namespace

String formatDouble(double value) {
  return format(value, std::chars_format::general, kDoubleDigits);
}

String formatLong(int32_t value) { return format(value); }

bool parseDouble(const String& text, double& value) {
  if (text.empty()) return false;
  const std::optional<double> number = text.toFiniteDouble();
  if (number) value = *number;
  return number.has_value();
}

bool parseLong(const String& text, int32_t& value) {
  if (text.empty()) return false;
  const std::string_view digits = os::skipNumberLead(text.utf8());
  int32_t number = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (read.ec == std::errc::result_out_of_range) return false;
  value = number;
  return true;
}

}  // namespace KWXXmlObjects

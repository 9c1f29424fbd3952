#include "kwxxml/xml_number.h"

#include <charconv>
#include <iterator>
#include <optional>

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

template <class Number>
bool take(const std::optional<Number>& read, Number& value) {
  if (read) value = *read;
  return read.has_value();
}

}  // namespace

String formatDouble(double value) {
  return format(value, std::chars_format::general, kDoubleDigits);
}

String formatLong(int32_t value) { return format(value); }

bool parseDouble(const String& text, double& value) {
  return take(os::readDecimal(text.utf8View()), value);
}

bool parseLong(const String& text, int32_t& value) {
  return take(os::readWholeNumber(text.utf8View()), value);
}

}  // namespace KWXXmlObjects

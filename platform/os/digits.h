#pragma once

#include <algorithm>
#include <string_view>

// The pieces of which the readers and writers of numbers are made. None depends on the locale.
namespace os {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// 0 to 15 in either letter case, or -1 for what is no hexadecimal digit.
constexpr int hexDigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  return -1;
}

// `text` after the white space and the plus sign that a number may begin with, which
// `std::from_chars` does not accept.
constexpr std::string_view skipNumberLead(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace os

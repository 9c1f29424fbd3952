#pragma once

#include <string_view>

// Hexadecimal digits, which the readers and writers of bytes share. None depends on the locale.
namespace os {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// 0 to 15 in either letter case, or -1 for what is no hexadecimal digit.
constexpr int hexDigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  return -1;
}

}  // namespace os

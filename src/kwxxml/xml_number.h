#pragma once

#include <cstdint>
#include <string_view>

#include "kwxutil/string.h"

// Numbers as attribute texts, independent of the locale.
namespace KWXXmlObjects {

// 32 significant digits. The number is read back unchanged, unless its exact text has 18 digits or
// fewer on each side of the point: such a text may come back one bit off.
KWXUtil::String formatDouble(double value);
KWXUtil::String formatLong(int32_t value);

// Space, tab, carriage return and line feed: what XML counts as white space.
inline constexpr std::string_view kXmlSpace = " \t\r\n";

// `text` without the XML white space around it.
std::string_view trimXmlSpace(std::string_view text);

// Both take a text that is one decimal number with XML white space around it, such as " 2.5e-3 ",
// "-.5" or "+02", and refuse any other: an empty text, a text with more after the number ("2x",
// "1 2"), hexadecimal numbers, `inf` and `nan`. A refused text leaves `value` alone.
//
// A double may have a comma for its point, and must lie within the range of a double.
bool parseDouble(const KWXUtil::String& text, double& value);
// A long takes a number whose value is whole and fits 32 bits, however it is spelt: "2.0", "2e0",
// "+02" and "0.2e1" are 2, while "2.5" and "2147483648" are refused. A comma is no point here, so
// that "1,000" is never taken for 1.
bool parseLong(const KWXUtil::String& text, int32_t& value);

}  // namespace KWXXmlObjects

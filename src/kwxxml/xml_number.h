#pragma once

#include <cstdint>

#include "kwxutil/string.h"

// Numbers as attribute texts, independent of the locale.
namespace KWXXmlObjects {

// 32 significant digits. The number is read back unchanged, unless its exact text has 18 digits or
// fewer on each side of the point: such a text may come back one bit off.
KWXUtil::String formatDouble(double value);
KWXUtil::String formatLong(int32_t value);

// Both read the number that the text begins with, and 0 when it begins with none. They refuse an
// empty text and a number out of range, and then leave `value` alone.
bool parseDouble(const KWXUtil::String& text, double& value);
bool parseLong(const KWXUtil::String& text, int32_t& value);

}  // namespace KWXXmlObjects

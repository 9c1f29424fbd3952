#pragma once

#include <cstdint>
#include <string_view>

#include "kwxutil/string.h"
#include "os/number.h"

// Numbers as attribute texts, independent of the locale.
namespace KWXXmlObjects {

// 32 significant digits, which `parseDouble` reads back as the same double.
KWXUtil::String formatDouble(double value);
KWXUtil::String formatLong(int32_t value);

using os::kXmlSpace;
using os::trimXmlSpace;

// A refused text leaves `value` alone. A double is read as a decimal, a long as a whole number
// (os/number.h): " 2.5e-3 " and "1,5" are doubles; "2.0", "2e0" and "+02" are the long 2, while
// "2.5", "1,000" and "2147483648" are none, and neither takes "2x", "1 2", "0x10", `inf` or "".
bool parseDouble(const KWXUtil::String& text, double& value);
bool parseLong(const KWXUtil::String& text, int32_t& value);

}  // namespace KWXXmlObjects

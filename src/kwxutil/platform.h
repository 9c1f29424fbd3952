#pragma once

namespace KWXUtil {

// Whether files must be named in 8-bit text. Never: the system layer takes UTF-16 paths.
constexpr bool isWindows9x() { return false; }

}  // namespace KWXUtil

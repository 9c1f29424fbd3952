// The String's conversion to a double.

#include "kwxutil/string.h"
#include "os/number.h"

namespace KWXUtil {

double String::toDouble() const {
  return os::valueOf(os::scanNumeral(utf8View(), os::Point::FullStopOrComma)).value;
}

}  // namespace KWXUtil

/*
 * Builds both texts from one count of seconds, taking an all-default `SystemTime` from the
 * conversion as a time that cannot be shown.
 */
#include "markup/time_text.h"

#include "markup/ql_string/ql_string.h"
#include "os/clock.h"
#include "os/locale.h"

std::u16string localTimeText(int64_t time) {
  const os::SystemTime local = os::toLocalTime(time);
  return local == os::SystemTime() ? u"" : os::formatLocalDateTime(local) + u" ";
}

std::u16string gmtTimeText(int64_t time) {
  const os::SystemTime universal = os::toUniversalTime(time);
  if (universal == os::SystemTime()) return {};
  QlString text;
  text.Format(u"( %02d:%02d:%02d GMT)", universal.hour, universal.minute, universal.second);
  return text;
}

std::u16string nowText() {
  // The clock is read once, so both parts describe the same second.
  const int64_t now = os::now();
  return localTimeText(now) + gmtTimeText(now);
}

#include "os/locale.h"

#include <langinfo.h>

#include <clocale>
#include <ctime>
#include <memory>
#include <type_traits>

#include "os/text.h"

namespace os {
namespace {

using Locale = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;

// The plain locale stands in for one that is not installed.
Locale userLocale(int categories) {
  const locale_t chosen = newlocale(categories, "", nullptr);
  return {chosen ? chosen : newlocale(categories, "C", nullptr), freelocale};
}

}  // namespace

std::u16string formatLocalDateTime(const SystemTime& time) {
  std::tm parts{};
  parts.tm_year = time.year - 1900;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  // A field beyond its range spills over into the next, and so does not come back the same.
  SystemTime settled = toUniversalTime(timegm(&parts));
  settled.milliseconds = time.milliseconds;
  if (settled != time) return {};

  // Some locales name the zone after the time. It is not known, and `timegm` has left its own.
  parts.tm_zone = nullptr;
  parts.tm_isdst = -1;

  char text[128];
  const size_t size =
      strftime_l(text, sizeof text, "%x %X", &parts, userLocale(LC_TIME_MASK).get());
  return std::u16string(trim(toUtf16({text, size})));
}

std::u16string groupDigits(uint64_t number) {
  std::u16string separator = toUtf16(nl_langinfo_l(THOUSEP, userLocale(LC_NUMERIC_MASK).get()));
  if (separator.empty()) separator = u",";
  std::u16string digits = toUtf16(std::to_string(number));
  for (size_t end = digits.size(); end > 3;) digits.insert(end -= 3, separator);
  return digits;
}

}  // namespace os

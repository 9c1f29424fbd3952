/*
 * Describes a file's size and last change for display. `describeFile` queries the local copy once
 * and builds both texts from that one answer.
 */
#include "markup/file_details.h"

#include <cstdio>

#include "host/internet_proxy.h"
#include "markup/resources.h"
#include "os/clock.h"
#include "os/file_system.h"
#include "os/locale.h"
#include "os/text.h"

namespace {

// Three digits, cut rather than rounded, and a unit: "532 bytes", "1.17 MB", "23.5 KB".
std::u16string shortSizeText(uint64_t bytes) {
  constexpr double kStep = 1024;
  constexpr std::u16string_view kUnits[] = {u" KB", u" MB", u" GB", u" TB", u" PB", u" EB"};
  if (bytes < kStep) return os::toDecimal(bytes) + u" bytes";

  double amount = bytes / kStep;
  const std::u16string_view* unit = kUnits;
  // Stops below 1000 rather than 1024, so at most three digits stand before the point: 1000 KB
  // becomes 0.97 MB. The largest `uint64_t` is about 16 EB, so `unit` stays within `kUnits`.
  for (; amount >= 1000; ++unit) amount /= kStep;

  // The cast cuts the rest off. For 1,234,567 bytes the amount is about 1.177, which gives 117
  // hundredths and the pieces "1", ".1" and "7".
  const auto hundredths = static_cast<int>(amount * 100);
  std::u16string text = os::toDecimal(hundredths / 100);
  if (amount < 100) text += u'.' + os::toDecimal(hundredths / 10 % 10);
  if (amount < 10) text += os::toDecimal(hundredths % 10);
  return text.append(*unit);
}

std::u16string fileTimeText(int64_t seconds) {
  const os::SystemTime time = os::toLocalTime(seconds);
  char text[96];
  std::snprintf(text, sizeof text, "%04d.%02d.%02d %02d:%02d:%02d.%04d", time.year, time.month,
                time.day, time.hour, time.minute, time.second, time.milliseconds);
  return os::toUtf16(text);
}

}  // namespace

bool describeFile(const std::u16string& path, std::u16string& sizeText, std::u16string& timeText) {
  const auto info = os::fileInfo(host::localPath(path));
  if (!info) return false;
  std::u16string format = loadResourceString(StringId::FileSize);
  // Stands in when the resource has no text. The short size fills the first place, the exact count
  // the second.
  if (format.empty()) format = u"%s (%s bytes)";
  sizeText = formatText(format, {shortSizeText(info->size), os::groupDigits(info->size)});
  timeText = fileTimeText(info->modified);
  return true;
}

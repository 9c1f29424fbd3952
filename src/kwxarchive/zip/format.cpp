#include "kwxarchive/zip/format.h"

#include <algorithm>

namespace KWXZip {
namespace {

constexpr uint32_t kDosEpochYear = 1980;

}  // namespace

int32_t readableForm(const ZipEntryInfo& info) {
  if (info.uncompressedSize == 0) return kOk;
  if (info.method == kMethodAes || (info.flag & kFlagStrongEncryption) != 0) {
    return kOtherEncryption;
  }
  return info.method == kMethodDeflate ? kOk : kNotDeflated;
}

ZipDateTime ZipDateTime::fromDos(uint32_t dosDateTime) {
  const uint32_t date = dosDateTime >> 16;
  const uint32_t time = dosDateTime & 0xFFFF;
  return {.seconds = (time & 31) * 2,
          .minutes = (time >> 5) & 63,
          .hours = time >> 11,
          .day = date & 31,
          .month = ((date >> 5) & 15) - 1,
          .year = (date >> 9) + kDosEpochYear};
}

uint32_t ZipDateTime::toDos() const {
  const uint32_t years = std::max(year, kDosEpochYear) - kDosEpochYear;
  const uint32_t date = years << 9 | (month + 1) << 5 | day;
  const uint32_t time = hours << 11 | minutes << 5 | seconds / 2;
  return date << 16 | time;
}

std::string lookupKey(std::string_view entryName) {
  entryName.remove_prefix(std::min(entryName.find_first_not_of("/\\"), entryName.size()));
  std::string key(entryName);
  for (char& c : key) {
    if (c == '/') {
      c = '\\';
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return key;
}

}  // namespace KWXZip

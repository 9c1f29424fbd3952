#pragma once

#include <cstdint>
#include <optional>

// The clock, and calendar times.
namespace os {

struct SystemTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliseconds = 0;

  bool operator==(const SystemTime&) const = default;
};

// Seconds since 1970, UTC.
int64_t now();

// Milliseconds since the machine started; wraps.
uint32_t tickCount();

// Both take seconds since 1970, and give all zeros for a time beyond the calendar.
SystemTime toLocalTime(int64_t seconds);
SystemTime toUniversalTime(int64_t seconds);

// A file time counts 100 ns steps since 1601. One with its top bit set is no time.
std::optional<SystemTime> fileTimeToSystemTime(uint64_t fileTime);

}  // namespace os

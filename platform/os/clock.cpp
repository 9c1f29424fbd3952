/*
 * Reads the system's clocks and splits times into calendar parts, with breakDown doing the work
 * for local time, UTC and, once counted from 1970, file times.
 */
#include "os/clock.h"

#include <ctime>

#include "os/hooks.h"

namespace os {
namespace {

SystemTime breakDown(std::time_t seconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
  std::tm parts{};
  if (!convert(&seconds, &parts)) return {};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

int64_t now() { return hooks().now ? hooks().now() : std::time(nullptr); }

uint32_t tickCount() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  // The cast keeps the low 32 bits, so the count starts again from 0 after about 49.7 days.
  return static_cast<uint32_t>(time.tv_sec * 1000 + time.tv_nsec / 1'000'000);
}

SystemTime toLocalTime(int64_t seconds) { return breakDown(seconds, localtime_r); }

SystemTime toUniversalTime(int64_t seconds) { return breakDown(seconds, gmtime_r); }

std::optional<SystemTime> fileTimeToSystemTime(uint64_t fileTime) {
  constexpr int64_t kStepsPerMillisecond = 10'000;
  constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  const auto steps = static_cast<int64_t>(fileTime);
  if (steps < 0) return std::nullopt;
  const int64_t milliseconds = steps / kStepsPerMillisecond;
  // 116'444'736'000'000'000 steps are 11'644'473'600 seconds, which gives second 0, the start of
  // 1970.
  SystemTime time = toUniversalTime(milliseconds / 1000 - kSecondsFrom1601To1970);
  time.milliseconds = static_cast<int>(milliseconds % 1000);
  return time;
}

}  // namespace os

/*
 * Reads a date and time by fixed character positions and turns it into display text, formatting
 * only what has parsed.
 */
#include "markup/iso_time.h"

#include <algorithm>

#include "os/locale.h"

namespace {

constexpr size_t kSecondsAt = 17;
constexpr size_t kMillisecondsAt = 20;
constexpr int kFirstYear = 100;

bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// Reads the digits that `text` begins with, and gives their count.
size_t readDigits(std::u16string_view text, int& number) {
  const size_t count = std::ranges::find_if_not(text, isDigit) - text.begin();
  number = 0;
  for (const char16_t digit : text.substr(0, count)) number = number * 10 + (digit - u'0');
  return count;
}

bool readField(std::u16string_view text, size_t at, size_t width, int& number) {
  // The width check turns down a short text and a non-digit alike: a month of "1x" gives one digit
  // where two are needed.
  return at <= text.size() && readDigits(text.substr(at, width), number) == width;
}

}  // namespace

bool parseIsoTime(os::SystemTime& time, std::u16string_view text) {
  // Filled apart from `time`, so a text that fails halfway leaves the caller's value untouched.
  os::SystemTime read;
  if (!readField(text, 0, 4, read.year) || !readField(text, 5, 2, read.month) ||
      !readField(text, 8, 2, read.day) || !readField(text, 11, 2, read.hour) ||
      !readField(text, 14, 2, read.minute)) {
    return false;
  }
  if (text.size() >= kSecondsAt && !readField(text, kSecondsAt, 2, read.second)) return false;
  // The count is ignored, so a non-digit here gives 0 and the parse still succeeds.
  if (text.size() > kMillisecondsAt) readDigits(text.substr(kMillisecondsAt, 4), read.milliseconds);
  time = read;
  return true;
}

bool isoTimeDisplayText(std::u16string_view text, std::u16string& display) {
  os::SystemTime time;
  if (!parseIsoTime(time, text)) {
    display = text;
    return false;
  }
  // A year below 100 never reaches the formatter; it ends in the same text as an empty result from
  // there.
  display = time.year >= kFirstYear ? os::formatLocalDateTime(time) : u"";
  if (display.empty()) display = u"Invalid DateTime";
  return true;
}

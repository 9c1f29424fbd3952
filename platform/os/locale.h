#pragma once

#include <cstdint>
#include <string>

#include "os/clock.h"

// Dates and numbers as the user's locale writes them. The process's own locale is left alone.
namespace os {

// The date, a space and the time of day, without a zone. Empty when the calendar has no such
// moment.
std::u16string formatLocalDateTime(const SystemTime& time);

// Decimal digits in groups of three. A locale without a separator of its own gets a comma.
std::u16string groupDigits(uint64_t number);

}  // namespace os

#pragma once

#include <cstdint>
#include <string>

// The time as a history line gives it. Times count seconds since 1970; one beyond the calendar
// gives an empty text.

// The local date and time in the user's locale, and a space.
std::u16string localTimeText(int64_t time);
// Such as "( 08:15:07 GMT)".
std::u16string gmtTimeText(int64_t time);
// Both, for this moment.
std::u16string nowText();

#pragma once

#include <string>
#include <string_view>

#include "os/clock.h"

// Reads "2006-11-30T08:15", optionally with ":07" and then ".250". Any character separates the
// fields, and their ranges are not examined.
bool parseIsoTime(os::SystemTime& time, std::u16string_view text);

// The time as the user's locale writes it, or "Invalid DateTime" when there is no such time. A
// text that does not parse is shown as it is, and gives false.
bool isoTimeDisplayText(std::u16string_view text, std::u16string& display);

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class MxKvMarkupStatus : int32_t {
  None = 0,
  Question = 1,
  ForReview = 2,
  Done = 3,
  Unset = 4,  // The package gave the markup no status.
};

// Reads a status as packages name it, in any letter case, with white space around it, and in older
// wordings too. An unknown text gives None and false.
bool parseMarkupStatus(std::u16string_view text, MxKvMarkupStatus& status);

// The name under which a package stores the status. Unset is stored as "For Review".
std::u16string_view storedStatusName(MxKvMarkupStatus status);

// The status the user sees: Unset shows as None.
constexpr MxKvMarkupStatus shownStatus(MxKvMarkupStatus status) {
  return status == MxKvMarkupStatus::Unset ? MxKvMarkupStatus::None : status;
}

// The status in the user's language.
std::u16string loadStatusText(MxKvMarkupStatus status);

#pragma once

#include <string_view>

// Diagnostics for developers.
namespace os {

// Goes to standard error when the environment variable MRDX_DEBUG holds a value that is not empty
// (as it stood at the first call), otherwise nowhere.
void debugOutput(std::u16string_view text);

}  // namespace os

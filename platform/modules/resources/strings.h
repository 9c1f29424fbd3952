#pragma once

#include <string_view>

// Empty when there is no string with that id.
std::u16string_view findString(int id);

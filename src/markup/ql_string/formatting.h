#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

// Formatting of UTF-16 text that is the same in every locale. Each gives nothing for a malformed
// format, and for a width or precision above 1023.

// Like printf. "%s" and "%c" take UTF-16; "%hs" and "%S" take UTF-8. There is no "%n".
std::optional<std::u16string> formatPrintf(std::u16string_view format, std::va_list& arguments);

// "%1" to "%99" put in that argument as a text, "%1!d!" by the printf conversion between the
// marks. "%n", "%r" and "%t" are a line end, a carriage return and a tab, "%0" ends the message,
// and "%" before any other character stands for that character.
std::optional<std::u16string> formatInserts(std::u16string_view format, std::va_list& arguments);

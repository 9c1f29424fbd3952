#pragma once

#include <cstdint>
#include <string>

// The number of units before the first zero unit. `text` must not be null.

constexpr uint32_t wide_length(const char16_t* text) {
  return static_cast<uint32_t>(std::char_traits<char16_t>::length(text));
}

constexpr uint32_t ascii_length(const char* text) {
  return static_cast<uint32_t>(std::char_traits<char>::length(text));
}

#pragma once

// The pairs of units in which UTF-16 holds the characters beyond U+FFFF.
namespace os {

constexpr bool isSupplementary(char32_t character) {
  return character >= 0x10000 && character <= 0x10FFFF;
}
constexpr bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The first and the second unit of a supplementary character, and the way back.
constexpr char16_t highSurrogate(char32_t character) {
  return static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
}
constexpr char16_t lowSurrogate(char32_t character) {
  return static_cast<char16_t>(0xDC00 + (character & 0x3FF));
}
constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace os

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// UTF-16 text: conversion at the system's edge, letter case and numbers. Nothing here depends on
// the process's locale.
namespace os {

// Standard UTF-8. A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

// Each byte that is not part of a well-formed sequence becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);

// Simple Unicode case mapping, unit by unit.
char16_t toLower(char16_t unit);
char16_t toUpper(char16_t unit);
std::u16string toLower(std::u16string_view text);
std::u16string toUpper(std::u16string_view text);

// Orders by lower-case units: negative, zero or positive.
int compareIgnoreCase(std::u16string_view left, std::u16string_view right);
bool equalsIgnoreCase(std::u16string_view left, std::u16string_view right);

bool isAlpha(char16_t unit);
bool isAlphanumeric(char16_t unit);
bool isSpace(char16_t unit);

// `text` without white space at either end.
std::u16string_view trim(std::u16string_view text);

std::u16string toDecimal(int64_t number);

}  // namespace os

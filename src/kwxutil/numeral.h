#pragma once

#include <string_view>

namespace KWXUtil {

// The decimal number that a text begins with, as groups of its text: an optional sign, digits, a
// fraction after a full stop or a comma, and a power of ten after `e` or `E`. Any group may be
// empty; `length` counts the bytes that the groups and their marks take.
struct Numeral {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
  bool hasExponent = false;  // An `e` or `E` was taken.
  bool negativeExponent = false;
  std::string_view exponent;
  size_t length = 0;

  // The whole of `text` is one number: it has a digit, and a power of ten has its digits.
  bool spells(std::string_view text) const {
    return length == text.size() && !(integer.empty() && fraction.empty()) &&
           !(hasExponent && exponent.empty());
  }
};

Numeral scanNumeral(std::string_view text);

}  // namespace KWXUtil

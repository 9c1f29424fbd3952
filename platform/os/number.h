#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The one reader of numbers in texts. Each variant below decides by the whole text, never by a
// number that the text merely begins with, and none depends on the locale.
//
//  - whole number: an XML attribute's index, size or colour;
//  - decimal: an XML attribute's double;
//  - list item: the items of an XML list, each a whole number or a decimal;
//  - version: the major version of a document;
//  - exact digits: a text that this system wrote itself, such as a setting.
namespace os {

// Space, tab, carriage return and line feed: what XML counts as white space.
inline constexpr std::string_view kXmlSpace = " \t\r\n";

// `text` without the XML white space around it.
std::string_view trimXmlSpace(std::string_view text);

// The decimal number that a text begins with, as groups of its text: an optional sign, digits, a
// fraction after a point, and a power of ten after `e` or `E`. Any group may be empty; `length`
// counts the bytes that the groups and their marks take.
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

// What may stand for the point: a full stop, or either a full stop or a comma.
enum class Point { FullStop, FullStopOrComma };

Numeral scanNumeral(std::string_view text, Point point);

// The double that a numeral stands for in the string's `toDouble`, and whether it lies within the
// range of a double. A numeral of 18 digits or fewer in each group is summed as integer + fraction
// / 10^n, then scaled, which can be a bit off the nearest double (2.55E2 gives 254.99999999999997);
// any other, and one whose sum would leave the range of normal doubles, is rounded to the nearest
// double, subnormals included. None of the variants below decides by it.
struct NumeralValue {
  double value;
  bool inRange;
};
NumeralValue valueOf(const Numeral& numeral);

// Whole number: XML white space around one decimal numeral whose value is whole and fits 32 bits,
// however it is spelt: "2.0", "2e0", "+02" and "0.2e1" are 2, while "2.5", "1,000" (a comma is no
// point here) and "2147483648" are none.
std::optional<int32_t> readWholeNumber(std::string_view text);

// Decimal: XML white space around one decimal numeral, with a full stop or a comma for its point,
// whose value is a finite double: " 2.5e-3 ", "-.5", "1,5" and "1e-310". It is the double nearest
// the text, as any strict reader takes it: "2.55E2" is 255. An empty text, more after the number
// ("2x", "1 2"), hexadecimal, `inf`, `nan`, and a value beyond the doubles are none.
std::optional<double> readDecimal(std::string_view text);

// Decimal with a full stop alone for its point, for texts that peers read so, such as a markup's
// saved view: "1,5" is none.
std::optional<double> readFullStopDecimal(std::string_view text);

// List item: the items of a list, parted by runs of XML white space, each read by `read`; nothing
// when one of them is no number. A list of blanks alone has one empty item, which is none.
template <class Item>
std::optional<std::vector<Item>> readListItems(std::string_view text,
                                               std::optional<Item> (*read)(std::string_view)) {
  std::vector<Item> items;
  std::string_view rest = trimXmlSpace(text);
  for (;;) {
    const size_t end = rest.find_first_of(kXmlSpace);
    const std::optional<Item> item = read(rest.substr(0, end));
    if (!item) return std::nullopt;
    items.push_back(*item);
    if (end == std::string_view::npos) return items;
    rest = trimXmlSpace(rest.substr(end));
  }
}

// Version: the major version that a document's version text gives, such as 6 for " 6.0 ". Empty or
// blanks alone give no version; `given` tells those apart from a text that is no number, which is
// neither older nor newer and is refused by the caller.
struct MajorVersion {
  bool given = false;  // The text holds more than XML white space.
  std::optional<double> major;
};
MajorVersion readMajorVersion(std::string_view text);

// Exact digits: all of `text` is the number, in the base given (10 by default), without white
// space, a plus sign or a point for integers; a floating number is finite and never hexadecimal,
// `inf` or `nan`. For texts that this system writes itself.
template <class Number>
std::optional<Number> readExactDigits(std::string_view text, int base = 10) {
  Number number{};
  const char* end = text.data() + text.size();
  std::from_chars_result read;
  if constexpr (std::floating_point<Number>) {
    read = std::from_chars(text.data(), end, number, std::chars_format::general);
    if (read.ec == std::errc() && !std::isfinite(number)) return std::nullopt;
  } else {
    read = std::from_chars(text.data(), end, number, base);
  }
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return number;
}

}  // namespace os

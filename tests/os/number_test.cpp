#include "os/number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

namespace os {
namespace {

constexpr std::nullopt_t kNone = std::nullopt;

// One spelling through every variant: what each reads it as, or none. The version is the major
// one; a text of blanks alone gives no version at all, and is left to its own test.
struct Spelling {
  const char* text;
  std::optional<int32_t> whole;
  std::optional<double> decimal;
  std::optional<double> version;
};

const Spelling kSpellings[] = {
    {" \t12\r\n", 12, 12, 12},
    {"+07", 7, 7, 7},
    {"-0", 0, -0.0, -0.0},
    {"2.0", 2, 2, 2},
    {"2.", 2, 2, 2},
    {"2e0", 2, 2, 2},
    {"0.2e1", 2, 2, 2},
    {"25.5E1", 255, 255, 255},
    // A decimal is the double nearest its text, as a whole number is.
    {"2.55E2", 255, 255, 255},
    {"1e23", kNone, 1e23, 1e23},
    {"8.41e21", kNone, 8.41e21, 8.41e21},
    {"21474836470e-1", 2147483647, 2147483647, 2147483647},
    {"0e999999999999999999999", 0, 0, 0},
    {"0e400", 0, 0, 0},
    {"6.9", kNone, 6.9, 6},
    {"-.5", kNone, -0.5, -1},
    {"1,5", kNone, 1.5, 1},
    {"1,000", kNone, 1, 1},
    {"2147483648", kNone, 2147483648, 2147483648},
    {"1e10", kNone, 1e10, 1e10},
    // Subnormals and short spellings of small doubles are doubles.
    {"4.9406564584124654e-324", kNone, std::numeric_limits<double>::denorm_min(), 0},
    {"1e-310", kNone, 1e-310, 0},
    {"1000e-310", kNone, 1e-307, 0},
    {"2.2250738585072014e-308", kNone, 2.2250738585072014e-308, 0},
    {"-0,1000000000000000055511151231257827", kNone, -0.1, -1},
    // Beyond the doubles.
    {"1e400", kNone, kNone, kNone},
    {"9e308", kNone, kNone, kNone},
    {"1e-400", kNone, kNone, kNone},
    {"1e9999999999999999999999", kNone, kNone, kNone},
    {"1e-9999999999999999999999", kNone, kNone, kNone},
    // No number, or more than one.
    {"2x", kNone, kNone, kNone},
    {"1 2", kNone, kNone, kNone},
    {"0x10", kNone, kNone, kNone},
    {"inf", kNone, kNone, kNone},
    {"NaN", kNone, kNone, kNone},
    {"1e", kNone, kNone, kNone},
    {"1e+", kNone, kNone, kNone},
    {"+-7", kNone, kNone, kNone},
    {".", kNone, kNone, kNone},
    {"1.2.3", kNone, kNone, kNone},
    {"v7", kNone, kNone, kNone},
    {"new", kNone, kNone, kNone},
    // Only XML white space is skipped: no vertical tab, form feed or no-break space, and no digit
    // of another script.
    {"\v1", kNone, kNone, kNone},
    {"1\f", kNone, kNone, kNone},
    {"\xC2\xA0"
     "2.0",
     kNone, kNone, kNone},
    {"\xEF\xBC\x92.0", kNone, kNone, kNone},
};

TEST(Number, ReadsEverySpellingByEveryVariant) {
  for (const auto& [text, whole, decimal, version] : kSpellings) {
    SCOPED_TRACE(text);
    EXPECT_EQ(readWholeNumber(text), whole);
    EXPECT_EQ(readDecimal(text), decimal);
    const MajorVersion major = readMajorVersion(text);
    EXPECT_TRUE(major.given);
    EXPECT_EQ(major.major, version);
    const bool comma = std::string_view(text).find(',') != std::string_view::npos;
    EXPECT_EQ(readFullStopDecimal(text), comma ? kNone : decimal);
    // One item is a list of one, and a list is never taken without one of its items.
    const auto items = readListItems<double>(text, &readDecimal);
    if (std::string_view(text) == "1 2") {
      EXPECT_EQ(items, (std::vector<double>{1, 2}));
    } else {
      EXPECT_EQ(items, decimal ? std::optional(std::vector{*decimal}) : kNone);
    }
    const auto wholeItems = readListItems<int32_t>(std::string(text) + " 3", &readWholeNumber);
    EXPECT_EQ(wholeItems.has_value(), whole.has_value() || (items && items->size() == 2));
  }
}

TEST(Number, PartsListsByRunsOfXmlWhiteSpaceOnly) {
  EXPECT_EQ(readListItems<int32_t>("\r\n1\t 2.0\n\n3 ", &readWholeNumber),
            (std::vector<int32_t>{1, 2, 3}));
  for (const char* text : {"", " \t", "1\v2", "1,2", "1 2x"}) {
    EXPECT_EQ(readListItems<int32_t>(text, &readWholeNumber), kNone) << text;
  }
}

TEST(Number, GivesNoVersionForBlanksAlone) {
  for (const char* text : {"", " ", "\r\n\t"}) {
    const MajorVersion major = readMajorVersion(text);
    EXPECT_FALSE(major.given) << text;
    EXPECT_EQ(major.major, kNone);
  }
}

TEST(Number, ReadsBackThirtyTwoDigitsBitForBit) {
  for (const double number : {0.1, 215.9, 1e-7, 1e22, -1e300, 5e-324, 1e-310}) {
    char text[64];
    char* end = std::to_chars(text, std::end(text), number, std::chars_format::general, 32).ptr;
    EXPECT_EQ(readDecimal(std::string_view(text, end)), number) << text;
  }
}

TEST(Number, TakesExactDigitsAlone) {
  EXPECT_EQ(readExactDigits<uint32_t>("12"), 12u);
  EXPECT_EQ(readExactDigits<uint8_t>("fF", 16), 255);
  EXPECT_EQ(readExactDigits<double>("-2.5e3"), -2500);
  for (const char* text : {"", " 1", "1 ", "+1", "1.0", "1x", "256"}) {
    EXPECT_EQ(readExactDigits<uint8_t>(text), kNone) << text;
  }
  for (const char* text : {"inf", "nan", "0x1p3", "1e400"}) {
    EXPECT_EQ(readExactDigits<double>(text), kNone) << text;
  }
}

}  // namespace
}  // namespace os

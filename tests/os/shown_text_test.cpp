/*
 * Checks how shownText cuts the middle out of a long text, and that isShownWhole agrees on whether
 * anything was cut.
 */
#include "os/shown_text.h"

#include <gtest/gtest.h>

#include <tuple>

namespace os {
namespace {

TEST(ShownText, KeepsBothEndsOfWhatIsTooLongAndNeverHalfACharacter) {
  // A bound of 9 leaves 6 units beside the dots, three for each end; 8 leaves 5, and the start
  // gets the odd one. The emoji takes two units, so a cut through it drops both. "abcde" stays
  // whole because "a...e" would be no shorter.
  const std::tuple<std::u16string, size_t, std::u16string> cases[] = {
      {u"abcdefghij", 10, u"abcdefghij"},
      {u"abcdefghij", 9, u"abc...hij"},
      {u"abcdefghij", 8, u"abc...ij"},
      {u"abcdefghij", 0, u"a...j"},
      {u"abcde", 1, u"abcde"},
      {u"ab\U0001F600defghij", 9, u"ab...hij"},
      {u"abcdefg\U0001F600j", 8, u"abc...j"},
      {u"a\U0001F600\U0001F600\U0001F600\U0001F600b", 8, u"a\U0001F600...b"},
  };
  for (const auto& [text, bound, shown] : cases) {
    SCOPED_TRACE(bound);
    EXPECT_EQ(shownText(text, bound), shown);
    EXPECT_EQ(isShownWhole(text, bound), text == shown);
  }
}

TEST(ShownText, ShowsALineOfAnyLengthAsItsBound) {
  const std::u16string name = u"A-101 " + std::u16string(8 * 1024 * 1024, u'x') + u" rev2";
  const std::u16string shown = shownText(name);
  EXPECT_EQ(shown.size(), kShownLineLength);
  EXPECT_TRUE(shown.starts_with(u"A-101 xx"));
  EXPECT_TRUE(shown.ends_with(u"xx rev2"));
  EXPECT_EQ(shownText(std::u16string(kShownLineLength, u'n')).size(), kShownLineLength);
}

}  // namespace
}  // namespace os

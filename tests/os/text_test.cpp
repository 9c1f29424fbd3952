#include "os/text.h"

#include <gtest/gtest.h>

#include "os/path.h"

namespace os {
namespace {

TEST(Text, ConvertsEveryLengthOfSequenceBothWays) {
  EXPECT_EQ(toUtf8(u"aé€😀"), "aé€😀");
  EXPECT_EQ(toUtf16("aé€😀"), u"aé€😀");
}

TEST(Text, NeverDecodesMalformedBytesToAscii) {
  EXPECT_EQ(toUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
  EXPECT_EQ(toUtf16("\xE2\x82/"), u"\uFFFD\uFFFD/");
  EXPECT_EQ(toUtf8(std::u16string{0xD83D, u'a'}), "\uFFFDa");
}

TEST(Text, IgnoresCaseBeyondAscii) {
  EXPECT_TRUE(equalsIgnoreCase(u"ÉTAGE", u"étage"));
  EXPECT_LT(compareIgnoreCase(u"a", u"B"), 0);
}

// A backslash is a character of a file name to the system, and a separator only in a stored path.
TEST(Path, ReachesTheSystemAsItStandsAndUncut) {
  EXPECT_EQ(toSystemPath(u"a\\b/é"), "a\\b/é");
  EXPECT_EQ(toSystemPath(PathView(u"a\0b", 3)), "");
  EXPECT_EQ(fromWindowsPath(u"C:\\plans\\a b.zrg"), u"C:/plans/a b.zrg");
  EXPECT_EQ(systemFolderOf(u"/r/x\\y.kwx"), u"/r/");
  EXPECT_EQ(systemFileNameOf(u"/r/x\\y.kwx"), u"x\\y.kwx");
  EXPECT_EQ(joinPath(u"/tmp/t\\", u"f"), u"/tmp/t\\/f");
  EXPECT_EQ(joinPath(u"C:\\plans\\", u"a.zrg", u'\\'), u"C:\\plans\\a.zrg");
  EXPECT_EQ(joinPath(u"C:/plans/", u"a.zrg", u'\\'), u"C:/plans/a.zrg");
}

}  // namespace
}  // namespace os

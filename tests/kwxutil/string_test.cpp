#include "kwxutil/string.h"

#include <gtest/gtest.h>

#include <charconv>
#include <iterator>
#include <string>

#include "kwxutil/utf.h"

namespace KWXUtil {
namespace {

using namespace std::string_view_literals;

constexpr char kSmileyAsPair[] = "\xED\xA0\xBD\xED\xB8\x80";
constexpr char kSmileyAsFourBytes[] = "\xF0\x9F\x98\x80";

TEST(Utf, EncodesSurrogatesOneByOne) {
  EXPECT_STREQ(utf16ToUtf8(u"aé€").get(), "aé€");
  EXPECT_STREQ(utf16ToUtf8(u"\U0001F600").get(), kSmileyAsPair);
}

TEST(Utf, DecodesWhateverItIsGiven) {
  const std::pair<std::string, std::u16string_view> cases[] = {
      {"aé€", u"aé€"},
      {kSmileyAsPair, u"\U0001F600"},
      {kSmileyAsFourBytes, u"\U0001F600"},
      {"\xE2\x82", u"\u2080"},                // cut short
      {"\xF0\x9F\x98", u"\u041F\u0600"},      // cut short
      {"\xF4\x90\x80\x81", u"\u0510\u0001"},  // beyond the last character
      {"\xC0\xAF", u"/"},                     // overlong
      {"\x81z", u"\u007A"},                   // a stray continuation leads two bytes
  };
  for (const auto& [bytes, units] : cases) {
    EXPECT_TRUE(utf8ToUtf16(bytes.c_str()).get() == units) << testing::PrintToString(bytes);
  }
}

TEST(String, CountsUnitsOfTheFormItHolds) {
  const String accented(u"é", false);
  EXPECT_EQ(accented.length(), 1u);
  EXPECT_STREQ(accented.utf8(), "é");
  EXPECT_EQ(accented.length(), 2u);
  EXPECT_TRUE(accented.wideView() == u"é");
  EXPECT_EQ(accented.length(), 1u);

  const String ascii("abc");
  const char* bytes = ascii.utf8();
  EXPECT_TRUE(ascii.wideView() == u"abc");
  EXPECT_EQ(ascii.utf8(), bytes);
}

TEST(String, NeverWritesOrPassesOnABorrowedText) {
  char buffer[] = "abc";
  String borrowing(buffer, false);
  EXPECT_EQ(borrowing.utf8(), buffer);
  const String copied = borrowing;
  const String moved = std::move(borrowing);
  String assigned;
  assigned = String(buffer, false);
  String extended(buffer, false);
  extended += "d";
  String(buffer, false).clear();
  EXPECT_STREQ(buffer, "abc");

  buffer[0] = 'x';
  EXPECT_EQ(extended.utf8View(), "abcd");
  for (const String& text : {copied, moved, assigned}) EXPECT_EQ(text.utf8View(), "abc");
}

TEST(String, TakesPartsWithoutReadingPastTheTerminator) {
  EXPECT_EQ(String("abcd", 1, 2).utf8View(), "bc");
  EXPECT_EQ(String("abcd", 3, 3).utf8View(), "d\0\0"sv);
  EXPECT_TRUE(String(u"ab", 100, 2).wideView() == u"\0\0"sv);
  EXPECT_EQ(KWX::catchResult([] { String("a", 0, String::npos); }), KWX::KwxResult::OutOfMemory);

  const String text("abcd");
  EXPECT_EQ(text.substr(1, 2).utf8View(), "bc");
  EXPECT_EQ(text.substr(1, 100).utf8View(), "bcd");
  EXPECT_TRUE(text.substr(4).empty() && text.substr(5).empty());
}

TEST(String, SurvivesBeingItsOwnArgument) {
  String text("é");
  const String& same = text;
  text = same;
  for (int i = 0; i < 3; ++i) text += same;
  EXPECT_EQ(text.utf8View(), "éééééééé");
}

TEST(String, JoinsAcrossForms) {
  String text = String(u"é") + "€";
  EXPECT_EQ(text.length(), 5u);
  text += u'ß';
  EXPECT_EQ(text.length(), 3u);
  text += 'x';
  text += '\0';
  EXPECT_EQ(text.utf8View(), "é€ßx");

  text = "ascii";
  text.wide();
  text += "!";
  EXPECT_TRUE(text.wideView() == u"ascii!");
  text.clear();
  text += u"é";
  EXPECT_EQ(text.utf8View(), "é");
}

TEST(String, EqualsAndFindsTheSameCharactersInAnyForm) {
  const std::pair<String, String> cases[] = {
      {"abc", u"abc"},
      {"é", u"é"},
      {kSmileyAsFourBytes, u"\U0001F600"},
      {kSmileyAsFourBytes, kSmileyAsPair},
  };
  for (const auto& [first, second] : cases) {
    for (const auto& [left, right] : {std::pair(first, second), std::pair(second, first)}) {
      EXPECT_TRUE(left == right);
      EXPECT_EQ(left.hash(), right.hash());
      EXPECT_FALSE(left + "x" == right);
      EXPECT_EQ(String(left).find(String(right)), 0u);
      EXPECT_EQ(String(left).rfind(String(right)), 0u);
    }
  }
}

TEST(String, LessThanFollowsTheFormOfItsRightSide) {
  EXPECT_TRUE(String(u"é") < String("a"));
  EXPECT_FALSE(String("é") < String(u"a"));
  EXPECT_TRUE(String("ab") < String(u"abc"));
  EXPECT_TRUE(String() < String("a"));
  EXPECT_FALSE(String() < String());
}

TEST(String, SearchesGivePositionsThatSubstrUnderstands) {
  const String path("é\\ü\\name");
  EXPECT_EQ(path.rfind(u"\\"), 3u);
  EXPECT_EQ(path.substr(4).utf8View(), "name");
  EXPECT_EQ(path.rfind('\\'), 5u);
  EXPECT_EQ(path.find('\\', 3), 5u);
  EXPECT_EQ(path.substr(6).utf8View(), "name");

  const String text("abc");
  EXPECT_EQ(text.find("cd"), String::npos);
  EXPECT_EQ(text.find(String("bc"), String::npos - 1), String::npos);
  EXPECT_EQ(text.find(String(), 2), 2u);
  EXPECT_EQ(text.rfind(String()), 3u);
}

TEST(String, EscapesAndRestoresXml) {
  const std::pair<String, std::string_view> cases[] = {
      {u"a<\"'&\té€>\x7F", "a&lt;&quot;&apos;&amp;&#x09;&#xE9;&#8364;&gt;\x7F"},
      {u"\U0001F600", "&#55357;&#56832;"},
      {"", ""},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(text.xmlEscape(true).utf8View(), escaped);
    EXPECT_TRUE(String(escaped).xmlUnescape() == text) << escaped;
  }
  EXPECT_EQ(String(u"\"\0'<"sv).xmlEscape(false).utf8View(), "\"'&lt;");
}

TEST(String, UnescapesOddReferences) {
  const std::pair<const char*, const char16_t*> cases[] = {
      {"&#x4a;&#x4A;&#74;&#0;&amp;lt;&foo;", u"JJJ&lt;&foo;"},
      {"&lt;&#65", u"&lt;&#65"},
      {"&lt;&#6", u"<&#6"},
      {"&#x1F600;&#65536;", u"\U0001F600\U00010000"},
      {"a&#x110000;&#;&#x;b", u"ab"},
      {"&#X1;", u"\u0191"},
      {"&#x5g;", u"O"},
  };
  for (const auto& [escaped, text] : cases) {
    EXPECT_TRUE(String(escaped).xmlUnescape().wideView() == text) << escaped;
  }
}

TEST(String, ReadsTheNumberItBeginsWith) {
  const std::pair<const char*, double> cases[] = {
      {"1,5", 1.5},
      {"-2.5e2", -250},
      {"+.5", 0.5},
      {"3e", 3},
      {"25E-1", 2.5},
      {"1.2.3", 1.2},
      {"1.14", 1 + 14 / 100.0},
      {" 1", 0},
      {"x", 0},
      {"", 0},
      {"-0,1000000000000000055511151231257827x", -0.1},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(String(text).toDouble(), number) << text;
}

}  // namespace
}  // namespace KWXUtil

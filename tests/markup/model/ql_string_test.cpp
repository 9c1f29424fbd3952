/*
 * Tests the string class of the markup module: cutting, replacing, searching, formatting and
 * wildcard matching. Rows pair a result with the UTF-8 text wanted, and expectTexts names the row
 * that fails. The small helpers work on strings of their own, so no row affects the next unless it
 * shares a variable on purpose.
 */
#include "markup/ql_string/ql_string.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "os/text.h"

namespace {

using Q = QlString;

void expectTexts(std::initializer_list<std::pair<Q, const char*>> rows) {
  int row = 0;
  for (const auto& [text, wanted] : rows) EXPECT_EQ(os::toUtf8(text), wanted) << "row " << row++;
}

Q replaced(Q text, const Q& old, const Q& replacement, bool noCase, int maxCount) {
  text.Replace(old, replacement, noCase, maxCount);
  return text;
}

template <class... Arguments>
Q formatted(const char16_t* format, Arguments... arguments) {
  // Starting with some text shows that a refused format empties the string, and does not leave the
  // old content in it.
  Q text(u"before");
  text.Format(format, arguments...);
  return text;
}

template <class... Arguments>
Q message(const char16_t* format, Arguments... arguments) {
  Q text(u"before");
  text.FormatMessage(format, arguments...);
  return text;
}

TEST(QlString, CutsWithoutOverflow) {
  const Q text(u"abcdef");
  // A negative start counts as 0, and a negative count in Mid or Left takes the rest. INT_MAX as a
  // count must be limited before it is added to the start, or the sum would overflow.
  expectTexts({
      {text.Mid(-3, 2), "ab"},
      {text.Mid(6, 1), ""},
      {text.Mid(2, -1), "cdef"},
      {text.Mid(1, 0), ""},
      {text.Mid(2, INT_MAX), "cdef"},
      {Q().Mid(-1, 1), ""},
      {text.Right(2), "ef"},
      {text.Right(INT_MAX), "abcdef"},
      {text.Right(INT_MIN), ""},
      {text.Left(-1), "abcdef"},
  });
}

TEST(QlString, ReplacesAndTrims) {
  // Text put in is not searched again, or aaa with a replaced by aa would grow without end. A
  // count of 0 sets no limit, and an empty search text changes nothing.
  expectTexts({
      {replaced(u"aaaa", u"aa", u"b", false, 0), "bb"},
      {replaced(u"aaaa", u"aa", u"b", false, 1), "baa"},
      {replaced(u"aaa", u"a", u"aa", false, 0), "aaaaaa"},
      {replaced(u"aaa", u"", u"b", false, 0), "aaa"},
      {replaced(u"xAbx", u"ab", u"-", true, 0), "x-x"},
      {Q(u"xbabab").RemoveTrailing(u"ab", false), "xb"},
      {Q(u"babx").RemoveLeading(u"ab", false), "x"},
      {Q(u"babx").RemoveLeading(u"ab", true), "babx"},
      {Q(u"ABabxAb").RemoveLeadingAndTrailing(u"ab", true), "x"},
      {Q(u" -a b- ").Trim(u"- "), "a b"},
      {Q(u"--").TrimRight(u"-"), ""},
  });
}

TEST(QlString, SearchesComparesAndSplits) {
  Q text(u"a;b;c");
  EXPECT_EQ(text.Find(u";", 2), 3);
  EXPECT_EQ(text.Find(u";", -1), -1);
  EXPECT_EQ(text.Find(u"", 5), 5);
  EXPECT_EQ(text.ReverseFind(u";", -1), 3);
  EXPECT_EQ(text.ReverseFind(u";", 2), 1);
  EXPECT_EQ(text.FindOneOf(u""), -1);
  EXPECT_EQ(Q(u"B").Compare(u"a"), -1);
  EXPECT_EQ(Q(u"ÄBC").CompareNoCase(u"äbc"), 0);
  EXPECT_TRUE(text.StartsWith(u"A;", true));
  EXPECT_FALSE(text.EndsWith(u"xa;b;c", false));
  // The rows of a braced list are evaluated in order, and SplitFirst takes its part off the text:
  // a;b;c gives a, then b;c since no ? is found, and the last row sees an empty text.
  expectTexts({
      {text.SplitFirst(u""), ""},
      {text.SplitFirst(u";"), "a"},
      {text.SplitFirst(u"?"), "b;c"},
      {text, ""},
  });
}

TEST(QlString, Formats) {
  // The two widths 1000 and 24 ask for 1024 characters, which is already refused. In a message, an
  // inserted %2 is not expanded again, and %0 ends the text.
  expectTexts({
      {formatted(u"%s|%-3hs|%.1s|%c|%%", u"é", "a", u"bc", u'€'), "é|a  |b|€|%"},
      {formatted(u"%05d|%+.3i|%#X|%u|%lld", -42, 7, 255, -1, LLONG_MIN),
       "-0042|+007|0XFF|4294967295|-9223372036854775808"},
      {formatted(u"%lf|%*.1f|%g|%.0E", 1.5, 6, -2.25, 1e-5, 200.0), "1.500000|  -2.2|1e-05|2E+02"},
      {formatted(u"%n", nullptr), ""},
      {formatted(u"%1000d%24d", 1, 2), ""},
      {message(u"%2 %1 %2%n%3!04x!%%%0 unseen", u"%2", u"b", 255), "b %2 b\r\n00ff%"},
      {message(u"%1!d", 1), ""},
  });

  setenv("QL_SHORT", "x", true);
  setenv("QL_LONG", std::string(1024, 'x').c_str(), true);
  // A name that is not set stays as written. Where the result would take 1024 characters, the
  // whole text stays unexpanded.
  Q fits(u"5% %QL_SHORT% %QL_NONE%"), tooLong(u"%QL_LONG%");
  fits.ExpandEnvironmentStrings();
  tooLong.ExpandEnvironmentStrings();
  expectTexts({{fits, "5% x %QL_NONE%"}, {tooLong, "%QL_LONG%"}});
}

TEST(QlString, MatchesWildcards) {
  const struct {
    Q patterns;
    Q text;
    bool matches;
    bool noCase = false;
    bool single = false;
  } cases[] = {
      {u"*.txt", u"plan_txt", true},
      {u"*.txt", u"plan.txtx", false},
      {u"#@", u"1é", true},
      {u"#@", u"a1", false},
      {u"a?c**", u"abc", true},
      {u"a?c", u"ac", false},
      {u"a b", u"a   b", true},
      {u"a  b", u"a b", false},
      {u"a ?b", u"a  b", false},
      {u"[a-c]x", u"bx", true},
      {u"[~a-c]x", u"bx", false},
      {u"[~]]", u"a", true},
      {u"[]][a-]", u"]-", true},
      {u"[abc", u"a", false},
      {u"[a-z]", u"Z", true, true},
      {u"[a-z]", u"Q", false, true},
      {u"~a*,b*", u"bob", true},
      {u"~*.tmp", u"a.tmp", false},
      {u"a`,b", u"a,b", true},
      {u"a``,b", u"a`", true},
      {u"a`", u"a`", true},
      {u"a,", u"", true},
      {u"", u"a", false},
      {u"a,b", u"b", false, false, true},
      {u"*a*a*a*a*a*a*a*a*a*a*b", Q(std::u16string(200, u'a')), false},
  };
  // The last row has many stars and 200 letters without the wanted b: a matcher that tried each
  // way of sharing them out would practically not return.
  for (const auto& [patterns, text, matches, noCase, single] : cases) {
    EXPECT_EQ(text.WildcardMatch(patterns, noCase, single), matches) << os::toUtf8(patterns);
  }
}

}  // namespace

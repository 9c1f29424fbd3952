/*
 * Checks how alerts reach the user and how their texts are built. The fixture's host records each
 * message instead of showing it, so the tests call showAlert and then look at the last message or
 * at the list of alert numbers. One test calls formatText directly, without a host.
 */
#include "markup/alerts.h"

#include <optional>

#include "markup/resources.h"
#include "operations_fixture.h"

namespace {

using Alerts = MarkupTest;
using Kind = host::Message::Kind;

TEST_F(Alerts, EachHasItsKindAndNamesItsArgumentAsItIs) {
  const struct {
    int index;
    Kind kind;
    bool takesArgument;
  } kRaised[] = {
      {1, Kind::Question, true},   {2, Kind::Stop, false},     {3, Kind::Stop, true},
      {7, Kind::Stop, true},       {8, Kind::Stop, true},      {9, Kind::Stop, true},
      {10, Kind::Stop, true},      {12, Kind::Stop, false},    {13, Kind::Stop, true},
      {14, Kind::Question, false}, {15, Kind::Question, true}, {16, Kind::Question, true},
      {18, Kind::Question, false}, {19, Kind::Stop, true},     {20, Kind::Stop, true},
      {21, Kind::Stop, true}};
  for (const auto& [index, kind, takesArgument] : kRaised) {
    SCOPED_TRACE(index);
    // No answer is queued, so a question returns false, while a Stop message has nothing to ask
    // and returns true. The argument contains %s and %1 to show that placeholders inside it aren't
    // expanded.
    EXPECT_EQ(showAlert(Alert{index}, u"a%s%1.kwx"), kind == Kind::Stop);
    const host::Message& shown = user.messages.back();
    EXPECT_EQ(shown.kind, kind);
    EXPECT_FALSE(shown.title.empty() || shown.text.empty());
    EXPECT_EQ(shown.text.find(u"a%s%1.kwx") != shown.text.npos, takesArgument);
    EXPECT_EQ(shown.yesCaption, index == 15 ? u"&Browse..." : u"");
    EXPECT_EQ(shown.noCaption, index == 15 ? u"Cancel" : u"");
  }
}

TEST_F(Alerts, ALongTextIsCutBeforeAPairThatTheCutWouldSplit) {
  showAlert(Alert::PackageMissing, u"|");
  const size_t argumentAt = user.messages.back().text.find(u'|');
  // Keeps the subtraction below from wrapping around, and also catches npos when the argument
  // isn't in the text.
  ASSERT_LT(argumentAt, 1000u);
  constexpr std::u16string_view kPair = u"\U0001F600";
  // The limit is 1023 units. A pair at 1022 fills 1022 and 1023, so a plain cut would keep only
  // its first half; the text ends at 1022 instead. A pair at 1021 just fits.
  const struct {
    const char* why;
    std::optional<size_t> pairAt;  // In the whole text.
    size_t cutTo;
  } kCuts[] = {
      {"no pair", std::nullopt, 1023},
      {"a pair that ends at the cut", 1021, 1023},
      {"a pair across the cut", 1022, 1022},
      {"a pair after the cut", 1023, 1023},
  };
  for (const auto& [why, pairAt, cutTo] : kCuts) {
    SCOPED_TRACE(why);
    std::u16string argument(2000, u'x');
    if (pairAt) argument.replace(*pairAt - argumentAt, kPair.size(), kPair);
    showAlert(Alert::PackageMissing, argument);
    const std::u16string& text = user.messages.back().text;
    EXPECT_EQ(text.size(), cutTo);
    EXPECT_NE(text.back(), kPair.front());
  }
}

TEST_F(Alerts, ATickedWarningIsAnsweredWithYesFromThenOn) {
  EXPECT_FALSE(showAlert(Alert::ShadedView));
  user.ticksHideBox = true;
  // The call in which the box is ticked still returns the user's own answer, no. Only the next one
  // returns true, and it shows nothing, hence two alerts and not three.
  EXPECT_FALSE(showAlert(Alert::ShadedView));
  EXPECT_TRUE(showAlert(Alert::ShadedView));
  EXPECT_THAT(user.alerts(), ElementsAre(14, 14));
}

TEST(FormatText, TakesArgumentsInOrderOrByNumber) {
  // The inserted "%2" isn't expanded again, the third %s finds no argument left and becomes empty,
  // and a % that starts no placeholder stays.
  EXPECT_EQ(formatText(u"%s %s|%s|%2%1 100% %", {u"%2", u"b"}), u"%2 b||b%2 100% %");
}

}  // namespace

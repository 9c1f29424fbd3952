/*
 * Checks the texts shown for times and files and the storing of settings. The cases fix both the
 * wording and what a failed call does to its output: the time display then returns its input,
 * while file details and settings keep the earlier value. That is why outputs are given a value
 * first or reused between cases.
 */
#include <cstdlib>
#include <filesystem>

#include "host/registry.h"
#include "markup/file_details.h"
#include "markup/iso_time.h"
#include "markup/settings.h"
#include "operations_fixture.h"

namespace {

struct Texts : MarkupTest {
  // The C locale fixes the expected form, month/day/two-digit year, whatever the machine is set
  // to.
  Texts() { setenv("LC_ALL", "C", true); }
};

TEST_F(Texts, IsoTimesAreShownInTheLocalesFormOrAsTheyAre) {
  // Missing seconds count as 00, a "Z" shifts nothing and a fraction is cut, so 07.99 stays 07.
  // Text of the right form with an impossible date, such as 29 February 2007, still returns true
  // and shows the fixed message.
  const std::pair<std::u16string, std::u16string> kShown[] = {
      {u"2006-11-30T08:15", u"11/30/06 08:15:00"},
      {u"2006-11-30T08:15:07", u"11/30/06 08:15:07"},
      {u"2006-11-30T08:15:07Z", u"11/30/06 08:15:07"},
      {u"2006.11.30 08:15:07.0000", u"11/30/06 08:15:07"},
      {u"2006-11-30T08:15:07.99999999999999", u"11/30/06 08:15:07"},
      {u"2006-13-30T08:15", u"Invalid DateTime"},
      {u"2007-02-29T08:15", u"Invalid DateTime"},
  };
  std::u16string display;
  for (const auto& [text, expected] : kShown) {
    EXPECT_TRUE(isoTimeDisplayText(text, display));
    EXPECT_EQ(display, expected);
  }
  // These do not have the form of a date with a time. The call returns false but still puts the
  // text out as it came.
  for (const std::u16string text : {u"", u"2006", u"2006-11-30", u"2006-11-30T08:15:",
                                    u"2006-11-30T08:15:7", u"2006-1x-30T08:15"}) {
    EXPECT_FALSE(isoTimeDisplayText(text, display));
    EXPECT_EQ(display, text);
  }
}

TEST_F(Texts, AFileIsDescribedBySizeAndTime) {
  // Three digits are kept and the rest is cut, not rounded: 1,023,999 / 1024 = 999.999 gives 999
  // KB. From 1000 KB the unit is MB, so 1,024,000 / 1,048,576 = 0.976 gives 0.97.
  const std::pair<uint64_t, std::u16string> kSizes[] = {
      {0, u"0 bytes (0 bytes)"},
      {1023, u"1023 bytes (1,023 bytes)"},
      {24'100, u"23.5 KB (24,100 bytes)"},
      {1'023'999, u"999 KB (1,023,999 bytes)"},
      {1'024'000, u"0.97 MB (1,024,000 bytes)"},
      {1'234'567, u"1.17 MB (1,234,567 bytes)"},
  };
  const os::Path path = files.write(u"a.zrg", "");
  std::u16string size;
  std::u16string time;
  for (const auto& [bytes, expected] : kSizes) {
    std::filesystem::resize_file(os::toSystemPath(path), bytes);
    ASSERT_TRUE(describeFile(path, size, time));
    EXPECT_EQ(size, expected);
  }
  os::SystemTime parsed;
  EXPECT_TRUE(parseIsoTime(parsed, time) && time.ends_with(u".0000"));
  EXPECT_FALSE(describeFile(files / u"absent", size, time));
  // Still the text of the last size in the loop, since the failed call left it alone.
  EXPECT_EQ(size, u"1.17 MB (1,234,567 bytes)");
}

TEST_F(Texts, SettingsLiveInTheCurrentProfileAndMustFit) {
  std::u16string text = u"before";
  uint32_t number = 7;
  // Writing accepts 260 characters, but reading them back fails below and leaves `text` as it was.
  EXPECT_TRUE(writeModuleString(u"Long", std::u16string(260, u'x')));
  // An empty name reports success but stores nothing, as the list of value names below shows.
  EXPECT_TRUE(writeModuleDword(u"", 1));
  EXPECT_FALSE(readModuleString(u"Long", text) || readModuleDword(u"Long", number));
  EXPECT_EQ(text, u"before");
  EXPECT_EQ(number, 7u);
  EXPECT_THAT(
      host::registry().valueNames(u"Software\\Meridax\\MRDX\\Profiles\\Default\\MxKwxMarkup"),
      ElementsAre(u"Long"));

  // With a number in the unnamed value of the Profiles key, writing fails instead of going to some
  // other profile.
  host::registry().writeNumber(u"Software\\Meridax\\MRDX\\Profiles", u"", 1);
  EXPECT_FALSE(writeModuleDword(u"Preview", 1));
}

}  // namespace

/*
 * Checks the text formats that the host reads and writes: key-value files, sheet lists and
 * drawings. Typed getters give nothing for a value of the wrong kind, and written text is parsed
 * again to show that it comes back equal. Damaged or oversized input is refused as a whole.
 */
#include <gtest/gtest.h>

#include "host/database.h"
#include "host/key_value.h"
#include "host/sheet_list.h"
#include "os/text.h"

namespace {

using host::KeyValueFile;

TEST(KeyValueFile, ReadsWhatAPersonWrites) {
  const auto file = KeyValueFile::parse(
      "\xEF\xBB\xBF# A comment\r\n  Name = C:\\a=b 100% %41 \r\nname=second\n\n"
      "[ part ]\nsize=-3\nratio=1.5e1\nhuge=1e999\nwide=4294967296\non=1\nbits=00fF\nodd=0g");
  ASSERT_TRUE(file);
  // The first of two equal names wins, and only the first equals sign splits the line. %41 becomes
  // A, while the percent sign after 100 has no hex digits behind it and stays.
  EXPECT_EQ(file->top.text(u"NAME"), u"C:\\a=b 100% A");
  ASSERT_EQ(file->sections.size(), 1u);
  const host::KeyValueSection& part = file->sections[0];
  EXPECT_EQ(part.name, u"part");
  EXPECT_EQ(part.integer(u"size"), -3);
  EXPECT_EQ(part.real(u"ratio"), 15);
  EXPECT_EQ(part.flag(u"on"), true);
  EXPECT_EQ(part.bytes(u"bits"), (std::vector<uint8_t>{0, 255}));
  // Each value fails its getter for its own reason: 1.5e1 is not written as an integer, 4294967296
  // needs 33 bits, 1e999 overflows a double, -3 is no flag and 0g is not hex.
  EXPECT_FALSE(part.integer(u"ratio") || part.integer(u"wide") || part.real(u"huge") ||
               part.flag(u"size") || part.bytes(u"odd") || part.text(u"absent"));

  host::KeyValueSection changed = part;
  changed.setText(u"RATIO", u"a longer value");
  changed.setText(u"new", u"");
  EXPECT_EQ(changed.text(u"ratio"), u"a longer value");
  EXPECT_EQ(changed.text(u"new"), u"");
  // Grows by one, since RATIO replaces ratio and only "new" is added.
  EXPECT_EQ(changed.values.size(), part.values.size() + 1);
  for (const auto& [key, value] : part.values) {
    if (key != u"ratio") {
      EXPECT_EQ(changed.text(key), value) << os::toUtf8(key);
    }
  }

  // One line without an equals sign refuses the whole text.
  EXPECT_FALSE(KeyValueFile::parse("a=1\njust words\n"));
}

TEST(KeyValueFile, NoTextCanAddALineOrASection) {
  KeyValueFile file;
  // Each text would be misread if written as it stands: as a line break, a section, a comment, a
  // separator, an escape or trimmed space. They serve as key, value and section name alike.
  for (const std::u16string text :
       {u"", u" a ", u"x\r\n[evil]\ny=1", u"[k", u"#k", u"k=v", u"%41]", u"\té€😀"}) {
    file.top.setText(text, text);
    file.sections.push_back({text, {{u"[", u"]"}}});
  }
  EXPECT_EQ(KeyValueFile::parse(file.toText()), file);
}

TEST(SheetList, IsWrittenWholeButForItsPassword) {
  MxPlLSQData list{.sheetType = 2, .destinationName = u"out.kwx", .password = u"secret"};
  list.entries = {{.title = u"A", .zrgName = u"C:\\a.zrg", .hasPlotPort = true, .upperRightY = 0.1},
                  {.sheetIdentifier = u"b"}};
  const std::string text = list.toText();
  EXPECT_EQ(text.find("secret"), text.npos);

  MxPlLSQData read{.password = u"another"};
  ASSERT_TRUE(read.parse(text));
  // The texts agree although the two passwords differ, because neither text holds one.
  EXPECT_EQ(read.toText(), text);
  EXPECT_EQ(read.entries.at(0).zrgName, u"C:\\a.zrg");
  // An exact comparison: the number must be written with enough digits to give back the same
  // double.
  EXPECT_EQ(read.entries.at(0).upperRightY, 0.1);

  EXPECT_FALSE(read.parse("[entry]\ntitle=no sheet type"));
  // The failed parse leaves the two entries read before.
  EXPECT_EQ(read.entries.size(), 2u);
}

// A line of two bytes costs a section's record, so what a file holds is counted at what it takes:
// a few megabytes of empty sections are no file of the host's, while short values cost little and
// a list of 40,000 real sheets reads whole.
TEST(SheetList, HoldsNoMoreThanItsBudgetWhateverItsLinesAre) {
  // The first line is always there because a list without a sheet type is refused for that alone.
  const auto repeated = [](std::string_view line, size_t count) {
    std::string text = "sheetType=0\n";
    for (size_t made = 0; made < count; ++made) text += line;
    return text;
  };
  const std::string real =
      "[entry]\ntitle=Sheet\ndrawing=C:\\plans\\building.zrg\nlayout=Layout 12\n"
      "sheetId=sheet-12345\nhasPlotPort=false\nllx=0\nlly=0\nurx=420\nury=297\n"
      "markupProperties=C:\\markups\\sheet.xml\noriginalPackage=review.kwx\n"
      "parentPackage=C:\\reviews\\2006\\review.kwx\n";
  // Divided by the length of a line, this gives the count that fills 4 MB: 524,288 lines of 8
  // bytes. A sixteenth gives half as many, in 2 MB.
  constexpr size_t kFileBytes = 4 << 20;
  const struct {
    std::string text;
    bool fileReads;
    size_t entries;  // 0: the list does not read
  } cases[] = {
      {repeated("[]\n", kFileBytes / 3), false, 0},
      {repeated("[entry]\n", kFileBytes / 8), false, 0},
      // Within the file's budget, but not what the list and the file it writes would hold.
      {repeated("[entry]\n", kFileBytes / 16), true, 0},
      {repeated("a=\n", kFileBytes / 3), true, 0},
      {repeated(real, 40'000), true, 40'000},
  };
  for (const auto& [text, fileReads, entries] : cases) {
    // Skips the 12 bytes of the shared first line, so the trace shows the repeated one.
    SCOPED_TRACE(text.substr(12, 20));
    EXPECT_EQ(KeyValueFile::parse(text).has_value(), fileReads);
    MxPlLSQData list;
    // Text without any section is a valid list of no entries, so the "a=" case reads; the other
    // cases with 0 entries must be refused.
    EXPECT_EQ(list.parse(text), entries > 0 || text.find('[') == text.npos);
    EXPECT_EQ(list.entries.size(), entries);
  }
}

TEST(Drawing, ListsItsLayoutsAfterTheModel) {
  const auto drawing = MxDbDatabase::parse("[layout]\nname=Plan\nhandle=1F\nwidth=20\nheight=10");
  ASSERT_TRUE(drawing);
  // The model is there and active although the text lists only Plan.
  EXPECT_TRUE(drawing->activeLayout().isModel());
  const MxDbLayout* plan = drawing->findLayout(MxDbHandle::fromText(u"1f"));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan, drawing->findLayout(u"PLAN"));
  EXPECT_EQ(plan->paperWidth(), 20);
  // The handle must be hex to its end; reading just the leading 1F would find Plan.
  EXPECT_FALSE(drawing->findLayout(MxDbHandle::fromText(u"1Fx")));

  // In turn: nothing at all, no key-value line, a layout without a name, and a paper width of
  // zero.
  for (const char* damaged : {"", "words", "[layout]\nhandle=1", "[layout]\nname=A\nwidth=0"}) {
    EXPECT_FALSE(MxDbDatabase::parse(damaged)) << damaged;
  }
}

}  // namespace

/*
 * Tests the records of markups, sheets and sets, and the helpers that write them or show their
 * paths and texts. The record tests feed properties in as text and look at the fields, at the
 * result of setProperty and at the modified mark. The writing tests compare exact bytes, and the
 * file checks run on files in the fixture's folder. Most tests are tables whose rows start from a
 * new record or string, so that a row says all that led to its result.
 */
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "markup/file_checks.h"
#include "markup/object_definition.h"
#include "markup/paths.h"
#include "markup/resources.h"
#include "markup/text_helpers.h"
#include "markup/text_writer.h"
#include "model_fixture.h"
#include "os/file_system.h"

namespace {

using enum MxKvMarkupStatus;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(MarkupRecord, ReadsStatusesInEveryWording) {
  // White space at both ends is ignored. Inside a wording, one tab or one line end counts as a
  // space, so For, CR LF, Review is known, while two tabs make two spaces and match nothing. An
  // unknown wording leaves None and is reported by the result.
  const std::tuple<const char16_t*, MxKvMarkupStatus, bool> cases[] = {
      {u"done", Done, true},
      {u"CLOSED", Done, true},
      {u"open (viewed)", None, true},
      {u"Review", ForReview, true},
      {u"Question", Question, true},
      {u"Reviewed", None, false},
      {u"\tDone\r\n", Done, true},
      {u" open (new) ", None, true},
      {u"Do ne", None, false},
      {u"For\tReview", ForReview, true},
      {u"For\r\nReview", ForReview, true},
      {u"For\t\tReview", None, false},
  };
  for (const auto& [text, status, known] : cases) {
    MxKvMarkupRecord markup;
    EXPECT_EQ(markup.setProperty(u"STATUS", text), known);
    EXPECT_EQ(markup.status, status);
    // Reading a status is not a change by the user; if it set the mark, a set would count as
    // modified as soon as it was opened.
    EXPECT_FALSE(markup.isModified());
  }
}

TEST(MarkupRecord, TakesAViewOnlyFromFourNumbers) {
  MxKvMarkupRecord markup;
  markup.setProperty(u"_view", u" +1.5 -2\t3e1 .5 9");
  EXPECT_TRUE(markup.viewParsed);
  // A number is a whole item of the list, which only XML white space parts; its point is a full
  // stop, as the markup core reads it.
  for (const char16_t* text : {u"", u"1 2 3", u"1;5 2 3 4", u"1,5 2 3 4", u"1 2 3 nan",
                               u"1 2 3 1e999", u"1 2 3 4x", u"1 2 3\v4", u"1 2 3 0x4"}) {
    // The property is known even where its text is unusable, so the call returns true and
    // viewParsed alone tells that there is no view.
    EXPECT_TRUE(markup.setProperty(u"_view", text));
    EXPECT_FALSE(markup.viewParsed);
  }
  // These are still the numbers of the first text, whose fifth item was ignored: a text that fails
  // on its third or fourth number must not have stored the ones before it.
  EXPECT_THAT(markup.viewBox, ElementsAre(1.5, -2, 30, 0.5));
}

TEST(MarkupRecord, TakesTheLaterTextOfAPropertyAndItsOtherName) {
  using Property = std::pair<std::u16string_view, std::u16string_view>;
  // The member pointer lets each row choose the field to compare. In the first row Remark fills
  // history and the empty History after it must not wipe it out; Label has no second name, so
  // there the later empty text does win.
  const std::tuple<std::vector<Property>, std::u16string MxKvMarkupRecord::*, std::u16string_view>
      cases[] = {
          {{{u"Remark", u"seen"}, {u"History", u""}}, &MxKvMarkupRecord::history, u"seen"},
          {{{u"history", u"seen"}, {u"REMARK", u""}}, &MxKvMarkupRecord::history, u"seen"},
          {{{u"Remark", u"old"}, {u"History", u"new"}}, &MxKvMarkupRecord::history, u"new"},
          {{{u"History", u""}, {u"Remark", u"new"}}, &MxKvMarkupRecord::history, u"new"},
          {{{u"CreateDate", u"2006"}, {u"Created", u""}}, &MxKvMarkupRecord::created, u"2006"},
          // XML white space alone is as good as nothing.
          {{{u"Remark", u"seen"}, {u"History", u"  "}}, &MxKvMarkupRecord::history, u"seen"},
          {{{u"History", u"seen"}, {u"Remark", u"\r\n"}}, &MxKvMarkupRecord::history, u"seen"},
          {{{u"CreateDate", u"2006"}, {u"Created", u"\t"}}, &MxKvMarkupRecord::created, u"2006"},
          {{{u"ModifiedDate", u"2007"}, {u"Modified", u" "}}, &MxKvMarkupRecord::modified, u"2007"},
          {{{u"History", u" "}, {u"Remark", u"\r\nnew"}}, &MxKvMarkupRecord::history, u"\r\nnew"},
          // Blanks that replace no text are kept.
          {{{u"History", u""}, {u"Remark", u" \n"}}, &MxKvMarkupRecord::history, u" \n"},
          {{{u"_Name", u"n"}, {u"Name", u""}}, &MxKvMarkupRecord::name, u"n"},
          {{{u"Label", u"a"}, {u"Label", u""}}, &MxKvMarkupRecord::label, u""},
      };
  for (const auto& [properties, field, text] : cases) {
    MxKvMarkupRecord markup;
    for (const auto& [name, value] : properties) EXPECT_TRUE(markup.setProperty(name, value));
    EXPECT_EQ(markup.*field, text);
  }
}

// A raw tab or line end in a name is a space to an XML reader.
TEST(SheetRecord, ReadsAPropertyNameAsXmlDoes) {
  MxKvSheetRecord sheet(u"s");
  // CR LF counts as one space and gives the known name, while two tabs give two spaces and an
  // unknown one. The refused call must leave the layout name alone.
  EXPECT_TRUE(sheet.setProperty(u"Layout\r\nName", u"L"));
  EXPECT_FALSE(sheet.setProperty(u"Layout\t\tName", u"M"));
  EXPECT_EQ(sheet.layoutName, u"L");
}

TEST(SetRecord, SortsAPlotOrderThatIsNoNumberAsZero) {
  MxKvMarkupSetRecord set(u"C:\\x/y\\pkg.kwx");
  // Sheets a to d get 2, NaN, -1 and 1. With NaN taken as 0 the order is c, b, d, a. Comparing NaN
  // itself would break the ordering that a sort requires, since it is neither below nor above any
  // number.
  for (const double order : {2.0, std::nan(""), -1.0, 1.0}) {
    // The name is worked out before the sheet is added, so the size still counts the sheets before
    // it: 0 gives a, 3 gives d.
    set.sheets.emplace_back(std::u16string(1, u'a' + set.sheets.size())).plotOrder = order;
  }
  sortSheetsByPlotOrder(set);
  std::u16string names;
  for (const MxKvSheetRecord& sheet : set.sheets) names += sheet.name;
  EXPECT_EQ(names, u"cbda");
  // The system finds the file "y\\pkg.kwx" in the folder "C:\\x".
  EXPECT_EQ(set.folder, u"C:\\x/");
  EXPECT_EQ(set.fileName, u"y\\pkg.kwx");
}

TEST(ObjectDefinition, IsWrittenByteForByte) {
  std::vector<MxKvMarkupRecord> markups(1);
  markups[0].instanceId = u"a\"b";
  markups[0].nodes = u"1 <2";
  markups[0].propertiesId = u"é";
  // In the label é comes out in hexadecimal and € in decimal, and the character beyond 16 bits as
  // its two surrogates, 55357 and 56832, each with a reference of its own.
  markups[0].label = u"é€<\"'&\U0001F600";
  // Runs of returns before a line feed are shortened when written: the two after a become one, and
  // the five after b become two.
  markups[0].history = u"a\r\r\nb\r\r\r\r\r\n";
  // None is a status with a text of its own, <None>, whose brackets must be escaped in the
  // attribute. Unset, tried further down, is written as For Review.
  markups[0].status = None;
  markups[0].view = u"0 0 1 1";
  EXPECT_EQ(objectDefinitionText(markups), [] {
    std::string text;
    for (
        const char* line : {
            R"(<eFolio:PageObjectDefinition xmlns:eFolio="KWX-eFolio:1.2")"
            R"( xmlns:xsi="http://www.w3.org/2000/10/XMLSchema-instance")"
            R"( xsi:schemaLocation="KWX-eFolio:1.2 http://www.example.com/global/kwx/eFolio.xsd">)",
            R"(  <eFolio:Instances>)",
            R"(    <eFolio:Instance id="a&quot;b" object="__MarkupObject__" nodes="1 &lt;2">)",
            R"(      <eFolio:Properties id="&#xE9;">)",
            R"(        <eFolio:Property name="Author" type="string" value=""/>)",
            R"(        <eFolio:Property name="Label" type="string")"
            R"( value="&#xE9;&#8364;&lt;&quot;&apos;&amp;&#55357;&#56832;"/>)",
            R"(        <eFolio:Property name="History" type="string")"
            R"( value="a&#x0D;&#x0A;b&#x0D;&#x0D;&#x0A;"/>)",
            R"(        <eFolio:Property name="Status" type="string" value="&lt;None&gt;"/>)",
            R"(        <eFolio:Property name="Created" type="timeInstant" value=""/>)",
            R"(        <eFolio:Property name="Modified" type="timeInstant" value=""/>)",
            R"(        <eFolio:Property name="_view" category="hidden" type="string")"
            R"( value="0 0 1 1"/>)",
            R"(        <eFolio:Property name="_Name" category="hidden" type="string" value=""/>)",
            R"(        <eFolio:Property name="_Version" category="hidden" type="string" value=""/>)",
            R"(      </eFolio:Properties>)",
            R"(    </eFolio:Instance>)",
            R"(  </eFolio:Instances>)",
            R"(</eFolio:PageObjectDefinition>)",
        }) {
      text.append(line).append("\r\n");
    }
    return text;
  }());

  markups[0].status = Unset;
  markups[0].markupType = u"Cloud";
  EXPECT_THAT(objectDefinitionText(markups), HasSubstr(R"(value="For Review")"));
  EXPECT_THAT(objectDefinitionText(markups),
              HasSubstr(R"(name="_MarkupType" category="hidden" type="string" value="Cloud")"));
  // Without markups the four lines around the instances remain, so the result is still a whole
  // document.
  EXPECT_EQ(std::ranges::count(objectDefinitionText({}), '\n'), 4);
}

TEST(TextWriter, WritesEachEncodingAndReportsAShortWrite) {
  using enum MxKvTextWriter::Encoding;
  using namespace std::string_literals;
  const std::tuple<MxKvTextWriter::Encoding, bool, std::string> cases[] = {
      {Ansi, false, "\xE9?\n"},
      {Ansi, true, "\xE9\\U+20AC\r\n"},
      {Utf8, true, "é€\r\n"},
      {Utf16LittleEndian, true, "\xE9\0\xAC\x20\r\0\n\0"s},
      {Utf16BigEndian, false, "\0\xE9\x20\xAC\0\n"s},
      {MxKvTextWriter::Encoding{}, true, ""},
  };
  for (const auto& [encoding, options, expected] : cases) {
    std::string written;
    // Takes the first bytes and refuses what follows. The whole text must therefore arrive in one
    // call for `written` to match, and the writeChar after it has to report the short write.
    const auto takeOnce = [&](std::string_view bytes) {
      return written.empty() && !(written = bytes).empty();
    };
    // One flag drives both options: set, it turns the line feed into CR LF and writes a character
    // that the Ansi encoding lacks as \U+20AC; not set, the feed stays and a question mark stands
    // in.
    MxKvTextWriter writer{takeOnce, encoding, options, options};
    writer.writeText(u"é€\n");
    EXPECT_EQ(writer.writeChar(u'x'), MxKvTextWriter::kShortWrite);
    EXPECT_EQ(written, expected);
  }
}

TEST(Paths, GetASeparatorOnlyWhereOneIsMissing) {
  EXPECT_EQ(joinPath(u"C:\\plans", u"a.zrg"), u"C:\\plans\\a.zrg");
  EXPECT_EQ(joinPath(u"C:\\plans/", u"a.zrg"), u"C:\\plans/a.zrg");
  EXPECT_EQ(joinPath(u"", u"a.zrg"), u"a.zrg");
}

TEST(FitTextToWidth, EndsWhatIsTooWideWithDots) {
  // The dots count toward the width: 9 leaves six letters and three dots. At least one character
  // is kept, so a width of 2 still gives a and the dots, and a lone a is left as it is. At width 6
  // the third unit would be half of a surrogate pair, so the cut moves back to ab.
  const std::tuple<std::u16string, int, std::u16string> cases[] = {
      {u"abcdefghij", 10, u"abcdefghij"},
      {u"abcdefghij", 9, u"abcdef..."},
      {u"abcdefghij", 2, u"a..."},
      {u"ab", -1, u"a..."},
      {u"a", 0, u"a"},
      {u"ab\U0001F600cdef", 6, u"ab..."},
      {u"\U0001F600cdef", 1, u"\U0001F600..."},
  };
  const auto length = [](std::u16string_view text) { return static_cast<int>(text.size()); };
  for (const auto& [given, width, fitted] : cases) {
    std::u16string text = given;
    EXPECT_EQ(fitTextToWidth(text, length, width), given != fitted);
    EXPECT_EQ(text, fitted);
  }
}

TEST(FitTextToWidth, KeepsBothEndsWhenCutInTheMiddle) {
  // Width 14 leaves eleven units beside the dots, six from the front and five from the back:
  // house- and 1.kwx. The end must survive, since the first and third names differ just there. In
  // the last row the four units left are ab and the closing surrogate pair, which stays whole.
  const std::tuple<std::u16string, int, std::u16string> cases[] = {
      {u"house-review-rev1.kwx", 21, u"house-review-rev1.kwx"},
      {u"house-review-rev1.kwx", 14, u"house-...1.kwx"},
      {u"house-review-rev2.kwx", 14, u"house-...2.kwx"},
      {u"house-review-rev2.kwx", 1, u"h...x"},
      {u"ab\U0001F600cdef\U0001F600", 7, u"ab...\U0001F600"},
  };
  const auto length = [](std::u16string_view text) { return static_cast<int>(text.size()); };
  for (const auto& [given, width, fitted] : cases) {
    std::u16string text = given;
    EXPECT_EQ(fitTextToWidthInMiddle(text, length, width), given != fitted);
    EXPECT_EQ(text, fitted);
  }
}

using FileChecks = ModelTest;

TEST_F(FileChecks, NeitherCreateNorChangeAFile) {
  const std::u16string file = files.write(u"file", "bytes");
  EXPECT_FALSE(isReadOnlyFile(file));
  EXPECT_FALSE(isReadOnlyFile(files / u"missing"));
  EXPECT_TRUE(fileExists(file + u"/"));
  // The star is taken as a plain character: as a wildcard it would find the file. The listing
  // after it shows that asking about missing files created none.
  EXPECT_FALSE(fileExists(files / u"*"));
  EXPECT_THAT(support::namesIn(files.path()), ElementsAre("file"));
  EXPECT_EQ(support::contents(file), "bytes");

  EXPECT_EQ(getFileStatus(file), FileStatus::Writable);
  EXPECT_EQ(getFileStatus(files.path()), FileStatus::Missing);
  EXPECT_EQ(getFileStatus(file + u"/below"), FileStatus::Missing);
  // A name of 300 characters is longer than common file systems allow, so the system's error is
  // about the name and not about a missing file, and the two are told apart.
  EXPECT_EQ(getFileStatus(files / std::u16string(300, u'x')), FileStatus::Inaccessible);

  // A backslash is part of a name: "file\\" is another file, which does not exist yet.
  EXPECT_FALSE(fileExists(file + u"\\"));
  const std::u16string named = files.write(u"file\\", "");
  ASSERT_TRUE(os::setReadOnly(file, true));
  EXPECT_TRUE(isReadOnlyFile(file));
  // The file without the backslash has just been made read-only. Had the backslash been dropped as
  // a separator, this check would see that file and fail.
  EXPECT_FALSE(isReadOnlyFile(named));
  EXPECT_EQ(getFileStatus(named), FileStatus::Writable);
  EXPECT_EQ(fileStatusText(u"file://" + file), loadResourceString(StringId::FileReadOnly));
}

}  // namespace

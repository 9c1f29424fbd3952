/*
 * Checks how a sheet reads its viewport from a text file of properties. Each test passes a short
 * list of words to the fixture, which writes them out as lines and has the sheet read them.
 */
#include <sstream>

#include "operations_fixture.h"

namespace {

struct DrawingState : MarkupTest {
  // Each word is one property of the viewport.
  bool read(const std::string& properties) {
    std::string text;
    std::istringstream words(properties);
    for (std::string word; words >> word;) text += "\\viewport\\" + word + '\n';
    // Cleared so that no value from an earlier read in the same test can pass for a new one.
    sheet.viewport = {};
    return sheet.readDrawingState(files.write(u"state", text));
  }

  MxKvSheetRecord sheet{u"Plan"};
};

TEST_F(DrawingState, FillsWhatCanBeRead) {
  ASSERT_TRUE(
      read("handle=5 vwdir\\2\\value=1.5 target\\0\\value=-2 viewmode=65539 osdsize=wide "
           "IsRendered=true nvmaplen=2 nvlaybits=01fe77"));
  EXPECT_THAT(sheet.viewport.vwdir, ElementsAre(0, 0, 1.5));
  EXPECT_THAT(sheet.viewport.target, ElementsAre(-2, 0, 0));
  // 65539 is 0x10003, and only its low 16 bits are kept. Likewise, nvmaplen limits nvlaybits to
  // two of its three bytes, and the unreadable osdsize stays 0 without failing the read.
  EXPECT_EQ(sheet.viewport.viewmode, 3);
  EXPECT_EQ(sheet.viewport.osdsize, 0);
  EXPECT_TRUE(sheet.viewport.IsRendered);
  EXPECT_THAT(sheet.viewport.nvlaybits, ElementsAre(0x01, 0xFE));
}

TEST_F(DrawingState, APlotPortNeedsItsFlagAndFourCorners) {
  const std::pair<std::string, bool> kCases[] = {
      {"ury=4 has_plotport=1", true}, {"has_plotport=1", false}, {"ury=4", false}};
  for (const auto& [rest, expected] : kCases) {
    // An incomplete plot port isn't an error: the read succeeds and only the flag stays false.
    ASSERT_TRUE(read("handle=5 llx=1 lly=2 urx=3 " + rest));
    EXPECT_EQ(sheet.viewport.has_plotport, expected) << rest;
  }
}

TEST_F(DrawingState, AFailureLeavesTheSheetWithoutAViewport) {
  for (const char* damaged : {"osdsize=1", "handle=-1", "handle=5 nvmaplen=2147483647 nvlaybits=00",
                              "handle=5 nvmaplen=1", "handle=5 words"}) {
    EXPECT_FALSE(read(damaged)) << damaged;
    // Some of these inputs give a valid handle before the damage, so a failed read must also
    // discard what it has already taken in.
    EXPECT_EQ(sheet.viewport.handle, CViewportData::kNoViewport);
  }
  EXPECT_THAT(support::contents(home.folder() / u"meridax/markup.err"),
              testing::HasSubstr("Cannot read"));
}

}  // namespace

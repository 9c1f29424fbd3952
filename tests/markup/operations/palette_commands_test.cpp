/*
 * Checks the palette's default rectangle and what its commands, the documents and the clean screen
 * do to it. Two states are told apart: whether the palette is visible now, and whether it is
 * remembered as open and so returns later. Closing a visible palette also saves the modified sets,
 * which is why several tests change a set first and look at it afterwards.
 */
#include "markup/palette_commands.h"

#include "host/application_services.h"
#include "host/editor.h"
#include "operations_fixture.h"
#include "os/file_system.h"

namespace {

using Palette = MarkupTest;

TEST(PaletteRect, FollowsTheScreensHeight) {
  // The height is half the screen's, rounded down, so 1023 gives 511, but 480 gives 250 and not
  // 240. In the two middle rows the width is three fifths of the height, 384 giving 230; at 1024
  // it is half, 512 giving 256.
  const int kSizes[][3] = {{480, 227, 250}, {768, 230, 384}, {1023, 306, 511}, {1024, 256, 512}};
  for (const auto& [screenHeight, width, height] : kSizes) {
    EXPECT_EQ(defaultPaletteRect({10, 20, 900, 700}, screenHeight),
              (host::Rect{10, 24, 10 + width, 24 + height}));
  }
}

TEST_F(Palette, ClosingSavesOnlyWhenItIsVisible) {
  ASSERT_TRUE(open(writePackage(u"a.kwx")) && open(writePackage(u"gone.kwx")));
  // This set has no changes, so saving must pass it over. An attempt to write it would meet the
  // missing file and raise an alert.
  os::removeFile(files / u"gone.kwx");
  changeSet(0);
  run(u"MARKUPCLOSE");
  EXPECT_TRUE(manager.sets[0].isModified());

  run(u"MARKUP");
  EXPECT_TRUE(isPaletteVisible() && isPaletteStateSet());
  run(u"MARKUPCLOSE");
  EXPECT_FALSE(isPaletteVisible() || isPaletteStateSet() || manager.sets[0].isModified());
  EXPECT_THAT(user.alerts(), IsEmpty());
}

TEST_F(Palette, ClosingShowsTheDrawingAgainUnlessItsButtonIsPressed) {
  manager.tab = &tab;
  host::workingDatabase()->graphicsVisible = false;
  // The pressed case comes first because it must leave the graphics hidden; after the other case
  // they would be visible already.
  for (const bool pressed : {true, false}) {
    tab.drawingPressed = pressed;
    closePalette();
    EXPECT_EQ(host::workingDatabase()->graphicsVisible, !pressed);
  }
}

TEST_F(Palette, GoesWithTheLastDocumentAndComesBackWithTheNext) {
  ASSERT_TRUE(open(writePackage(u"a.kwx")));
  changeSet(0);
  run(u"MARKUP");
  // Another document is still open after this, so the palette has to stay.
  documents.closeDocument(documents.newDocument());
  EXPECT_TRUE(isPaletteVisible());

  documents.closeAllDocuments();
  EXPECT_FALSE(isPaletteVisible() || manager.sets[0].isModified());
  documents.newDocument();
  EXPECT_TRUE(isPaletteVisible());

  // Closing by command also clears the remembered state, so the next document does not bring the
  // palette back.
  run(u"MARKUPCLOSE");
  documents.closeAllDocuments();
  documents.newDocument();
  EXPECT_FALSE(isPaletteVisible());
}

TEST_F(Palette, MakesWayForACleanScreen) {
  run(u"MARKUP");
  for (const bool visibleBefore : {true, false}) {
    mxedSetVar(u"cleanscreenstate", 1);
    EXPECT_FALSE(isPaletteVisible());
    // The other spelling of the variable shows that its name is matched without regard to case.
    mxedSetVar(u"CleanScreenState", 0);
    EXPECT_EQ(isPaletteVisible(), visibleBefore);
    // Leaves the palette closed for the second pass, where the end of the clean screen must not
    // open it.
    run(u"MARKUPCLOSE");
  }
}

TEST_F(Palette, APackageOpensWithoutAPaletteButNotWithoutAMainWindow) {
  setPaletteFactory(nullptr);
  user.files = {writePackage(u"a.kwx")};
  // Without a main window the command ends before it shows a dialog, so the queued file is still
  // there for the second run.
  user.mainFrame = nullptr;
  run(u"OPENKWXMARKUP");
  EXPECT_THAT(user.fileDialogs, IsEmpty());

  user.mainFrame = &user.plainFrame;
  run(u"OPENKWXMARKUP");
  EXPECT_EQ(manager.sets.size(), 1u);
  EXPECT_FALSE(isPaletteStateSet());
}

}  // namespace

/*
 * Views sheets and markups in the host's drawing and checks the view, the labels, the open
 * documents and the alerts. `openReview` writes the drawing and the package from `review`, so a
 * test alters `review` before that call and the manager's records after it. `view` selects a sheet
 * or markup and then shows it, which finds the drawing, opens it, switches the layout and attaches
 * an overlay that later views reuse. Other tests change, move or remove the files in between, or
 * switch documents and layouts, and check that the records follow.
 */
#include "markup/view_markup.h"

#include <filesystem>
#include <numbers>

#include "host/application_services.h"
#include "host/companions/project_service.h"
#include "host/editor.h"
#include "host/scene.h"
#include "markup/overlay.h"
#include "markup/source_drawing.h"
#include "operations_fixture.h"
#include "os/file_system.h"
#include "os/hooks.h"

namespace {

// Sheet 0 is "Plan", with two markups; sheet 1 is "Detail". Both come from one drawing, which was
// published from a folder that is not there.
struct ViewMarkup : MarkupTest {
  ViewMarkup() { manager.tab = &tab; }

  void openReview() {
    // The package names a folder that does not exist, so the drawing is found by its file name
    // beside the package.
    ASSERT_TRUE(sample::writeDrawing(drawing, review.sheets));
    ASSERT_TRUE(open(writePackage(u"review.kwx", review)));
  }

  bool view(int sheet, int markup) {
    manager.select({0, sheet, markup});
    return viewMarkup(manager, {0, sheet, markup});
  }

  MxKvSheetRecord& plan() { return manager.sheetAt(0, 0); }

  static std::vector<double> shownView() {
    const auto view = mxedGetCurrentView().value();
    return {view.height, view.width, view.centre.x, view.centre.y};
  }

  static std::vector<std::u16string> shownLabels() {
    std::vector<std::u16string> labels;
    const auto scene = host::currentScene();
    for (const auto& frame : scene->frames) labels.push_back(frame.label);
    return labels;
  }

  os::Path drawing = files / u"plan.zrg";
  // The manager orders the sheets by `plotOrder`, so `review.sheets[1]`, Plan, is its sheet 0 and
  // `review.sheets[0]`, Detail, its sheet 1. A markup's view is two opposite corners in either
  // order: "30 24 20 20" is 10 wide and 4 high around (25, 22). "1 2 3" lacks a number and is no
  // view.
  sample::ReviewPackage review{.sheets = {{.name = u"Detail",
                                           .markups = {{.label = u"Bolt", .view = u"1 2 3"}},
                                           .drawing = u"C:\\old\\plan.zrg",
                                           .layout = u"Second",
                                           .plotOrder = 2},
                                          {.name = u"Plan",
                                           .markups = {{.label = u"Door", .view = u"0 0 10 4"},
                                                       {.label = u"Wall", .view = u"30 24 20 20"}},
                                           .drawing = u"C:\\old\\plan.zrg",
                                           .layout = u"First",
                                           .layoutHandle = u"2A",
                                           .plotOrder = 1}}};
};

TEST_F(ViewMarkup, OpensTheDrawingOnceAndGoesToEachMarkup) {
  openReview();
  ASSERT_TRUE(view(0, kNoIndex));
  // Without a markup the whole sheet is shown, 420 by 297 from the origin, which puts the centre
  // at (210, 148.5).
  EXPECT_THAT(shownView(), ElementsAre(297, testing::DoubleEq(420), 210, 148.5));
  EXPECT_EQ(plan().drawingPath(), drawing);
  // Kept to show that the next views reuse this overlay and do not build another.
  const MxDbKwxOverlay* overlay = plan().overlay.get();

  ASSERT_TRUE(view(0, 0));
  EXPECT_THAT(shownView(), ElementsAre(4, 10, 5, 2));
  ASSERT_TRUE(view(0, 1));
  EXPECT_THAT(shownView(), ElementsAre(4, 10, 25, 22));
  EXPECT_EQ(plan().overlay.get(), overlay);
  EXPECT_THAT(shownLabels(), ElementsAre(u"Door", u"Wall"));

  ASSERT_TRUE(view(1, 0));  // It has no usable view.
  EXPECT_TRUE(user.printed.at(0).starts_with(u"The markup \"Bolt\" has no usable"));
  // An unusable view does not stop the command: the sheet's layout is still activated and shown
  // whole.
  EXPECT_EQ(host::activeLayoutName(), u"Second");
  EXPECT_EQ(shownView().at(0), 297);
  EXPECT_THAT(shownLabels(), IsEmpty());

  ASSERT_TRUE(view(0, 0));
  EXPECT_THAT(shownView(), ElementsAre(4, 10, 5, 2));
  // The fixture's empty drawing and this one, which serves both sheets.
  EXPECT_EQ(documents.documentCount(), 2);
  // Coming back to a sheet must not attach another reactor, or each change in the drawing would be
  // reported more than once.
  EXPECT_EQ(host::workingDatabase()->reactorCount(), 1u);
  EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(ViewMarkup, SheetsOfOneNameGetTheirOwnMarkups) {
  // Both sheets are now called Plan, so the name alone cannot tell whose markups to show.
  review.sheets[0].name = u"Plan";
  review.sheets[0].markups[0].view = u"0 0 1 1";
  // Showing markups needs the package file again after it was opened. The one queued password is
  // for the opening.
  review.password = u"secret";
  user.passwords = {u"secret"};
  openReview();
  ASSERT_TRUE(view(1, 0));
  EXPECT_THAT(shownLabels(), ElementsAre(u"Bolt"));
}

TEST_F(ViewMarkup, RestoresTheViewportAndTurnsTheMarkupsViewWithIt) {
  openReview();
  plan().viewport.VIEWTWIST = std::numbers::pi / 2;
  plan().viewport.viewmode = 0x15;
  ASSERT_TRUE(view(0, 0));
  // A quarter turn swaps height and width, 4 by 10 becoming 10 by 4, and takes the centre (5, 2)
  // to (-2, 5).
  EXPECT_THAT(shownView(), testing::Pointwise(testing::DoubleNear(1e-9), {10, 4, -2, 5}));
  const auto shown = mxedGetCurrentView().value();
  EXPECT_TRUE(shown.perspective && shown.backClip && !shown.frontClip && !shown.frontClipAtEye);
}

TEST_F(ViewMarkup, LeavesAViewportAndAsksBeforeItLeavesAShadedView) {
  openReview();
  ASSERT_TRUE(view(0, 0));
  mxgsSetRenderMode(1, MxRenderMode::Shaded);
  mxedSetCurrentVPort(2);
  // The first view is refused and the second allowed. The refusal leaves the shading on, so the
  // question comes twice.
  user.answers = {false, true};
  EXPECT_FALSE(view(0, 1));
  // The viewport is left even when the user then refuses.
  EXPECT_EQ(mxedGetVar(u"CVPORT"), 1);
  EXPECT_TRUE(view(0, 1));
  EXPECT_EQ(mxedGetCurrentView()->renderMode, MxRenderMode::FlatWireframe);
  EXPECT_THAT(user.alerts(), ElementsAre(14, 14));
}

TEST_F(ViewMarkup, TheButtonsAndTheOverlayFollowTheHost) {
  openReview();
  // Both sheets are viewed so that each has an overlay, and the second call leaves Plan's layout
  // active.
  ASSERT_TRUE(view(1, 0) && view(0, 0));
  MxApDocument& opened = *documents.currentDocument();
  // No sheet of the package belongs to the Model layout, so there is nothing for the view buttons
  // to act on.
  host::setCurrentLayout(u"Model");
  EXPECT_FALSE(tab.viewButtonsEnabled);
  host::setCurrentLayout(u"First");
  EXPECT_TRUE(tab.viewButtonsEnabled);
  // The front document is the fixture's empty drawing.
  documents.activateDocument(*documents.documents().front());
  EXPECT_FALSE(tab.viewButtonsEnabled);
  documents.activateDocument(opened);
  EXPECT_TRUE(tab.viewButtonsEnabled);

  // Erasing a layout drops the overlay of its own sheet only.
  opened.database()->eraseLayout(manager.sheetAt(0, 1).layoutId);
  EXPECT_FALSE(manager.sheetAt(0, 1).overlay);
  EXPECT_TRUE(plan().overlay);
  documents.closeDocument(opened);
  // These belong to the closed document, so keeping any of them would leave the record tied to a
  // drawing that is gone.
  EXPECT_FALSE(plan().overlay || plan().database || plan().markups[0].savedView);
  EXPECT_FALSE(tab.viewButtonsEnabled);
}

TEST_F(ViewMarkup, EachLayerCanBeShownAloneAndHidingTheDrawingCancelsACommand) {
  openReview();
  ASSERT_TRUE(view(0, 0));
  for (const auto& [redline, package] : {std::pair{false, false}, {false, true}, {true, false}}) {
    setOverlayVisibility(manager.sets, redline, package);
    // Plan has two markups, so two labels show with the redline layer and none without it.
    EXPECT_EQ(shownLabels().size(), redline ? 2u : 0u);
    EXPECT_EQ(host::currentScene()->packageGraphicsVisible, package);
  }
  mxedSetVar(u"CMDACTIVE", 1);
  // Showing the drawing leaves the active command alone; only hiding it cancels the command.
  EXPECT_TRUE(setDrawingVisibility(true));
  EXPECT_EQ(user.cancelCount, 0);
  EXPECT_TRUE(setDrawingVisibility(false));
  EXPECT_EQ(user.cancelCount, 1);
  EXPECT_FALSE(host::currentScene()->drawingVisible);
}

TEST_F(ViewMarkup, FindsARenamedLayoutByItsHandleInEitherDocumentMode) {
  openReview();
  // The name no longer matches "First", so only the handle can lead to the layout. It is written
  // "2a" here and "2A" in the package, so case must not count.
  files.write(u"plan.zrg", "[layout]\nname=Renamed\nhandle=2a");
  for (const int16_t singleDocument : {0, 1}) {
    mxedSetVar(u"SDI", singleDocument);
    ASSERT_TRUE(view(0, 0));
    EXPECT_EQ(host::activeLayoutName(), u"Renamed");
    // With SDI at 1 the drawing takes the place of the open document; otherwise it joins the empty
    // one.
    EXPECT_EQ(documents.documentCount(), singleDocument ? 1 : 2);
    documents.closeDocument(*documents.currentDocument());
  }
}

TEST_F(ViewMarkup, OffersToLookForADrawingAndFindsItWhenItTurnsUp) {
  openReview();
  os::removeFile(drawing);
  // No answer is queued for the question whether to look for the drawing, and the view fails.
  EXPECT_FALSE(view(0, 0));
  EXPECT_EQ(plan().drawingFolder, u"C:/old/");  // The sheet list's path, made local.
  EXPECT_EQ(plan().drawingSize, u"Not available");

  ASSERT_TRUE(sample::writeDrawing(files / u"moved.zrg", review.sheets));
  // The user agrees to look and picks the moved file, which becomes the drawing of this sheet.
  user.answers = {true};
  user.files = {files / u"moved.zrg"};
  EXPECT_TRUE(view(1, 0));
  EXPECT_EQ(manager.sheetAt(0, 1).drawingFile, u"moved.zrg");

  ASSERT_TRUE(sample::writeDrawing(drawing, review.sheets));
  // The drawing is back beside the package and is found without a question, so the alerts stay at
  // two.
  EXPECT_TRUE(view(0, 0));
  EXPECT_THAT(user.alerts(), ElementsAre(15, 15));
}

// The drawing open in the host, "x\open.zrg", lies in `files`, where the search finds "plan.zrg".
TEST_F(ViewMarkup, LooksForADrawingInTheFolderOfTheOpenDrawing) {
  // The package lies in a folder without the drawing, so looking beside the package cannot find
  // it.
  ASSERT_TRUE(os::createFolders(files / u"elsewhere"));
  ASSERT_TRUE(sample::writeDrawing(drawing, review.sheets));
  ASSERT_TRUE(open(writePackage(u"elsewhere/review.kwx", review)));
  // If the backslash were taken for a separator, the search would look in a folder "x" and find
  // nothing.
  const os::Path openDrawing = files / u"x\\open.zrg";
  ASSERT_TRUE(sample::writeDrawing(openDrawing, review.sheets));
  ASSERT_EQ(documents.openDocument({openDrawing}), Mrdx::ErrorStatus::Ok);
  EXPECT_TRUE(view(0, 0));
  EXPECT_EQ(plan().drawingPath(), drawing);
}

TEST_F(ViewMarkup, ARelocatedSheetLeavesItsOldDrawing) {
  openReview();
  ASSERT_TRUE(view(0, 0));
  // The name differs from the old one only in case, and must still count as another drawing.
  const os::Path other = files / u"PLAN.zrg";
  ASSERT_TRUE(sample::writeDrawing(other, review.sheets));
  EXPECT_TRUE(relocateSheet(plan(), other));
  EXPECT_THAT(shownLabels(), IsEmpty());
  // With the old path kept, the next view would go back to the drawing that is already open.
  EXPECT_EQ(plan().openedDrawingPath, u"");
  ASSERT_TRUE(view(0, 0));
  EXPECT_EQ(documents.currentDocument()->fileName(), other);
}

TEST_F(ViewMarkup, ARemoteDrawingIsFetchedAndLocked) {
  review.sheets[1].drawing = u"file://" + drawing;
  openReview();
  ASSERT_TRUE(view(0, 0));
  EXPECT_EQ(plan().drawingPath(), u"file://" + drawing);
  // The host opens a local copy, while the sheet's record keeps the address.
  EXPECT_NE(documents.currentDocument()->fileName(), drawing);
  EXPECT_TRUE(os::exists(drawing + u".lock"));
  EXPECT_TRUE(manager.onDocumentActivated(std::nullopt));
}

TEST_F(ViewMarkup, ADrawingOpenedThroughALinkIsTheSameDrawing) {
  openReview();
  const os::Path link = files / u"link.zrg";
  std::filesystem::create_symlink(os::toSystemPath(drawing), os::toSystemPath(link));
  documents.openDocument({link});
  // The drawing is already open under the link's name. Comparing names alone would open it a
  // second time, giving three documents.
  ASSERT_TRUE(view(0, 0));
  EXPECT_EQ(documents.documentCount(), 2);
  EXPECT_TRUE(manager.onDocumentActivated(link));
}

TEST_F(ViewMarkup, ThePackageCannotMakeTheHostCopyADeviceOrDeleteAFile) {
  // This file has the name the host would give its lock, but the host did not make it. Viewing
  // must work all the same, and unlocking must leave the file alone.
  const os::Path precious = files.write(u"plan.zrg.lock", "precious");
  review.sheets[0].drawing = u"file:///dev/zero";
  review.sheets[1].drawing = u"file://" + drawing;
  openReview();
  ASSERT_TRUE(view(0, 0));
  host::unlockProjectFile(plan().drawingPath());
  EXPECT_EQ(support::contents(precious), "precious");

  // Every file operation fails, and the check inside the hook reports any that names the device,
  // so the address has to be turned down before the file system is asked.
  const os::ScopedHooks hooks({.fails = [](os::FileOperation, os::PathView path) {
    EXPECT_FALSE(path == u"/dev/zero");
    return true;
  }});
  EXPECT_FALSE(locateSourceDrawing(manager.sheetAt(0, 1), nullptr, u""));
}

TEST_F(ViewMarkup, ReportsWhyNothingCanBeShown) {
  openReview();
  const std::string good = support::contents(drawing);
  // The first text is no drawing at all; the second is one, but has no layout for the sheet.
  for (const char* unusable : {"damaged", "[layout]\nname=Another"}) {
    files.write(u"plan.zrg", unusable);
    EXPECT_FALSE(view(0, 0));
  }
  files.write(u"plan.zrg", good);
  // A drawing that is read-only on disk is not used, and no database may stay in the record after
  // the failure.
  os::setReadOnly(drawing, true);
  EXPECT_FALSE(view(0, 0));
  EXPECT_FALSE(plan().database);

  os::setReadOnly(drawing, false);
  // The drawing can be opened again, but the markups come from the package file, so no overlay can
  // be made.
  os::removeFile(files / u"review.kwx");
  EXPECT_FALSE(view(0, 0));
  EXPECT_FALSE(plan().overlay);
  // One alert for each of the four failed views, in their order.
  EXPECT_THAT(user.alerts(), ElementsAre(13, 13, 1, 21));
}

TEST_F(ViewMarkup, ASheetWithoutADrawingGoesToTheViewer) {
  // With an empty sheet list the sheets have no source drawing to open.
  review.sheetList = "";
  openReview();
  manager.sheetAt(0, 1).name.clear();
  EXPECT_FALSE(view(1, 0));
  // A sheet without a name is called by its number counted from 1, so index 1 is "2".
  EXPECT_NE(user.messages.at(0).text.find(u"\"2\""), std::u16string::npos);

  plan().drawingFile.clear();  // The package's folder is no drawing.
  EXPECT_FALSE(locateSourceDrawing(plan(), nullptr, manager.sets[0].path));
}

}  // namespace

/*
 * Republishes the current set and reads back the list file that the publisher is given. A test
 * opens the review package, calls `republish` and then `request`, which finds the file's path in
 * the last printed line. An argument of true takes the listed sheets with or without markups,
 * false only those with markups. Success leaves the package unlocked, and a refusal must leave it
 * locked with nothing handed over. The files that were handed over stay on disk, so the fixture
 * collects and removes them.
 */
#include "host/application_services.h"
#include "host/companions/publisher.h"
#include "host/dynamic_linker.h"
#include "host/editor.h"
#include "markup/file_checks.h"
#include "markup/source_drawing.h"
#include "operations_fixture.h"
#include "os/file_system.h"
#include "os/hooks.h"
#include "os/temporary.h"

namespace {

// The list names the sheets in the order 3, 1, a stranger, 2. Sheet 2 has no markups.
struct Republish : MarkupTest {
  ~Republish() override {
    // An entry may be a file or a folder. Each folder was added after the files handed over with
    // it, so those are gone when its turn comes.
    for (const os::Path& path : leftovers) os::removeFile(path) || os::removeFolder(path);
  }

  void openReview(const std::string& sheetType = "1") {
    sample::ReviewPackage review = sample::uniformPackage(3, 1);
    review.password = u"secret";
    review.sheets[1].markups.clear();
    review.sheets[2].drawingState = "";
    // The sheet set "gone" does not exist; the definitions are expected to name no sheet set file.
    review.sheetList = "sheetType=" + sheetType + "\nsheetSet=gone\n";
    for (const std::string id : {"sheet-3", "sheet-1", "stranger", "sheet-2"}) {
      *review.sheetList += "[entry]\ndrawing=old/plan.zrg\nsheetId=" + id + '\n';
    }
    user.answers = {true};  // To the order of the sheets.
    ASSERT_TRUE(open(writePackage(u"review.kwx", review), u"secret"));
    // Opening asks about the sheet order. Clearing the messages lets a test count only those of
    // republishing.
    user.messages.clear();
  }

  // What the publisher was last handed.
  MxPlLSQData request() {
    // The path is absolute, so it begins at the first slash of the line.
    const std::u16string& line = user.printed.at(user.printed.size() - 1);
    const os::Path file = line.substr(line.find(u'/'));
    // The package was opened with this password, which must not reach the publisher's file.
    EXPECT_EQ(support::contents(file).find("secret"), std::string::npos);
    MxPlLSQData list;
    EXPECT_TRUE(list.readLSQ(file));
    for (const MxPlLSQEntry& entry : list.entries) leftovers.push_back(entry.markupPropertiesFile);
    leftovers.insert(leftovers.end(), {file, os::Path(os::folderOf(file))});
    return list;
  }

  static auto titled(std::u16string title) { return testing::Field(&MxPlLSQEntry::title, title); }

  os::Path package = files / u"review.kwx";
  std::vector<os::Path> leftovers;
};

TEST_F(Republish, HandsOverTheSheetsInPlotOrderWithTheirMarkups) {
  openReview();
  // The list names "old/plan.zrg", which is not there. This file beside the package is the one to
  // be found and handed over.
  files.write(u"plan.zrg", "");
  // The change is not saved, yet the properties file below must contain it.
  changeSet(0);
  CViewportData& viewport = manager.sheetAt(0, 0).viewport;
  viewport.has_plotport = true;
  viewport.ury = 7;

  ASSERT_TRUE(manager.republish(true));
  const MxPlLSQData all = request();
  // The list's order 3, 1, stranger, 2 becomes 1, 2, 3, and the entry without a sheet in the
  // package drops out.
  ASSERT_THAT(all.entries, ElementsAre(titled(u"Sheet 1"), titled(u"Sheet 2"), titled(u"Sheet 3")));
  const MxPlLSQEntry& first = all.entries[0];
  EXPECT_THAT(support::contents(first.markupPropertiesFile), testing::HasSubstr("\"Done\""));
  EXPECT_EQ(first.originalPackageName, u"sheet1");
  EXPECT_EQ(first.parentPackagePath, package);
  EXPECT_EQ(first.zrgName, files / u"plan.zrg");
  EXPECT_TRUE(first.hasPlotPort && first.upperRightY == 7);
  // The joined text is empty only if both parts are: a sheet without markups names neither a
  // properties file nor a parent package.
  EXPECT_EQ(all.entries[1].markupPropertiesFile + all.entries[1].parentPackagePath, u"");
  EXPECT_FALSE(all.entries[2].hasPlotPort);
  EXPECT_EQ(all.sheetSetFile, u"");

  // Handing the set over does not save it, so its changes still count as unsaved.
  EXPECT_TRUE(manager.sets[0].isModified());
  // The package is released here, unlike after a refusal.
  EXPECT_FALSE(isReadOnlyFile(package));
  EXPECT_FALSE(mxrxServiceIsRegistered(host::kPublisherService));

  // The path is set on the sheet at index 2 and expected in the entry of Sheet 1, so a drawing
  // opened for one sheet serves another too.
  manager.sheetAt(0, 2).openedDrawingPath = u"opened.zrg";
  ASSERT_TRUE(manager.republish(false));
  const MxPlLSQData marked = request();
  ASSERT_THAT(marked.entries, ElementsAre(titled(u"Sheet 1"), titled(u"Sheet 3")));
  EXPECT_EQ(marked.entries[0].zrgName, u"opened.zrg");
}

TEST_F(Republish, NamesEachDrawingByTheFileThatTheSheetWouldOpenWhereverTheUserClicked) {
  sample::ReviewPackage review = sample::uniformPackage(2, 1);
  // "%41" would become "A" if the name were decoded like an address, and pctA.zrg does not exist.
  review.sheets[0].drawing = u"pct%41.zrg";
  review.sheets[1].drawing = u"absent.zrg";
  const os::Path drawing = files.write(u"pct%41.zrg", "");
  writePackage(u"review.kwx", review);
  // Where the relative names lead to the files too, but may lead elsewhere for the publisher.
  const InFolder here(files.path());
  ASSERT_TRUE(open(u"review.kwx"));

  // The first round runs before the first sheet's drawing has been located, the second after it.
  // Both must hand over the same names.
  std::vector<std::u16string> drawings[2];
  for (auto& names : drawings) {
    ASSERT_TRUE(manager.republish(true));
    for (const MxPlLSQEntry& entry : request().entries) {
      names.push_back(entry.zrgName);
      EXPECT_EQ(entry.parentPackagePath, package);
    }
    // What selecting the sheet does, for the details that show its drawing.
    locateSourceDrawing(manager.sheetAt(0, 0), nullptr, package);
  }
  // The drawing that exists gets its whole path, the missing one keeps the name from the package.
  EXPECT_THAT(drawings[0], ElementsAre(drawing, u"absent.zrg"));
  EXPECT_EQ(drawings[1], drawings[0]);
}

TEST_F(Republish, AnotherSheetTypePublishesTheFirstEntryIntoThePackage) {
  openReview("0");
  ASSERT_TRUE(manager.republish(true));
  const MxPlLSQData list = request();
  // The first entry is sheet-3, whatever its plot order.
  EXPECT_THAT(list.entries, ElementsAre(titled(u"Sheet 3")));
  EXPECT_EQ(list.destinationName, package);
  // No plan.zrg was written in this test, so the listed name is passed on unchanged.
  EXPECT_EQ(list.entries.at(0).zrgName, u"old/plan.zrg");
}

TEST_F(Republish, SaysSoWhenNoListedSheetQualifies) {
  openReview();
  // Sheet 2 has no markups, and `republish(false)` takes only sheets that have some, so nothing
  // remains. That still counts as success.
  manager.sets[0].sheetList.entries = {{.sheetIdentifier = u"sheet-2"}};
  EXPECT_TRUE(manager.republish(false));
  ASSERT_EQ(user.printed.size(), 1u);
  EXPECT_TRUE(user.printed[0].starts_with(u"Nothing was republished"));
}

TEST_F(Republish, OnlyASingleOrderedPackageMustListItsSheetsInOrder) {
  openReview();
  MxKvMarkupSetRecord& set = manager.sets[0];
  // Type 1 comes last so that the check after the loop runs with a type for which the order
  // matters.
  for (const auto& [sheetType, differs] : {std::pair{0, false}, {2, true}, {1, true}}) {
    set.sheetList.sheetType = sheetType;
    EXPECT_EQ(set.sheetOrderDiffers(), differs) << sheetType;
  }
  // Leaving a sheet out is no difference in order: 1, 2 still follows the package's 1, 2, 3.
  set.sheetList.entries = {{.sheetIdentifier = u"sheet-1"}, {.sheetIdentifier = u"sheet-2"}};
  EXPECT_FALSE(set.sheetOrderDiffers());
}

TEST_F(Republish, IsRefusedWithThePackageStillLocked) {
  // No package has been opened yet, so there is no set to republish.
  EXPECT_FALSE(manager.republish(true));
  openReview();
  // Each refusal must leave the package read-only on disk and print no line, as a printed line
  // would mean a list was handed over.
  const auto expectRefusal = [&](const char* why) {
    EXPECT_FALSE(manager.republish(true)) << why;
    EXPECT_TRUE(isReadOnlyFile(package)) << why;
    EXPECT_THAT(user.printed, IsEmpty()) << why;
  };

  manager.selectSet(kNoIndex);
  expectRefusal("no set is selected");
  manager.selectSet(0);

  mxedSetVar(u"CMDACTIVE", 1);
  expectRefusal("another command is active");
  // CMDACTIVE stays 1, but the active command is now REPUBLISH itself, which is no reason to
  // refuse. Without this the later cases would fail for the reason above and test nothing.
  mxedSetVar(u"CMDNAMES", u"REPUBLISH");
  {
    MxNqBlock guard;
    guard.Lockup(1);
    expectRefusal("the sheet sets are busy");
  }
  {
    // Every file operation on the publisher's module fails, so it cannot be loaded.
    const os::ScopedHooks hooks({.fails = [](os::FileOperation, os::PathView path) {
      return path.ends_with(host::kPublisherModule);
    }});
    expectRefusal("there is no publisher");
  }
  // The refusals up to here are silent; the one for a running plot is the first to tell the user.
  EXPECT_THAT(user.messages, IsEmpty());

  mxplSetProcessPlotState(MxPlProcessPlotState::Background);
  expectRefusal("a plot is running");
  EXPECT_EQ(user.messages.size(), 1u);
  mxplSetProcessPlotState(MxPlProcessPlotState::Idle);

  const auto temporaryFiles = support::namesIn(os::temporaryFolder());
  {
    int writes = 0;
    const os::ScopedHooks hooks({.fails = [&](os::FileOperation operation, os::PathView) {
      // Only writes are counted, because the right side of && runs only for them. The first
      // succeeds and the second fails, so there is already a file to clean up.
      return operation == os::FileOperation::Write && ++writes == 2;
    }});
    expectRefusal("the second definition cannot be written");
  }
  // The same names as before mean that the file from the first write was removed again.
  EXPECT_EQ(support::namesIn(os::temporaryFolder()), temporaryFiles);

  manager.sets[0].hasSheetList = false;
  expectRefusal("there is no sheet list");
  EXPECT_THAT(user.alerts(), ElementsAre(10, 8));
}

}  // namespace

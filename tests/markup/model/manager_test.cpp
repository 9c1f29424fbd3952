/*
 * Tests the markup manager over a host with files and a registry: the locks and changes of open
 * sets, the calls it makes on its views, the texts of the details pane and the settings it keeps.
 * The manager is one shared object behind get(), and views are attached to it by plain pointers.
 * Calling destroy() and then get() plays a restart, so what the next manager knows must come from
 * the registry; from there on a test uses that new object, since the fixture's reference is to the
 * destroyed one.
 */
#include "host/registry.h"
#include "markup/details_text.h"
#include "markup/file_checks.h"
#include "markup/settings.h"
#include "model_fixture.h"
#include "os/environment.h"
#include "os/text.h"

namespace {

using enum MxKvMarkupStatus;
using testing::ElementsAre;
using testing::InSequence;
using testing::Return;

// One object stands in for the tab, the tree and the details at once, so that one sequence can
// order the calls across the three.
struct Views : MxKvBaseTab, MxKvBaseTree, MxKvBaseDetails {
  Views() {
    MxKvMarkupManager& manager = MxKvMarkupManager::get();
    manager.tab = this, manager.tree = this, manager.details = this;
  }
  // The manager outlives a mock declared inside a test, and would be left with pointers to a dead
  // object.
  virtual ~Views() {
    MxKvMarkupManager& manager = MxKvMarkupManager::get();
    manager.tab = nullptr, manager.tree = nullptr, manager.details = nullptr;
  }

  MOCK_METHOD(void, resetViewButtons, ());
  MOCK_METHOD(void, updateButtons, (bool));
  MOCK_METHOD(void, refreshSetSelector, ());
  MOCK_METHOD(bool, isButtonEnabled, (int), (const));
  MOCK_METHOD(bool, isButtonPressed, (int), (const));
  MOCK_METHOD(void, rebuild, ());
  MOCK_METHOD(bool, setStatusImage, (const MxKvSelectionPath&, MxKvMarkupStatus));
  MOCK_METHOD(void, saveSettings, ());
  MOCK_METHOD(void, refresh, (bool, bool));
  MOCK_METHOD(bool, postRefresh, (bool));
  MOCK_METHOD(bool, isDescriptionShown, (), (const));
};

using Manager = ModelTest;

TEST_F(Manager, KeepsChangesAndLocksWhileOtherSetsComeAndGo) {
  std::vector<std::u16string> paths;
  for (int set = 0; set < 9; ++set) {
    paths.push_back(write(sample::uniformPackage(1, 1), os::toDecimal(set)));
    open(paths.back());
    if (set % 2 == 0) manager.setMarkupStatus({set, 0, 0}, Done);
  }
  manager.closeSet(3);
  for (int set = 0; set < 9; ++set) EXPECT_EQ(isReadOnlyFile(paths[set]), set != 3) << set;
  std::string modified;
  // Sets 0, 2, 4, 6 and 8 were changed. With set 3 gone the rest are 0, 1, 2, 4, 5, 6, 7, 8, which
  // reads M-MM-M-M: closing a set must not shift the changes of those after it.
  for (const MxKvMarkupSetRecord& set : manager.sets) modified += set.isModified() ? 'M' : '-';
  EXPECT_EQ(modified, "M-MM-M-M");
}

TEST_F(Manager, TellsItsViewsWhatChanged) {
  open(write(sample::uniformPackage(2, 2)));
  testing::StrictMock<Views> views;
  const InSequence inOrder;

  EXPECT_CALL(views, refresh(true, false));
  manager.select({0, 1, 1});
  EXPECT_EQ(manager.setAt(0).rememberedSelection, (MxKvSelectionPath{kNoIndex, 1, 1}));

  EXPECT_CALL(views, postRefresh(false));
  EXPECT_CALL(views, setStatusImage(MxKvSelectionPath{0, 0, 1}, Done));
  manager.setMarkupStatus({0, 0, 1}, Done);
  // The sheet has markups 0 and 1, so index 2 and the empty path name none: the strict mock fails
  // the test if either causes a call.
  manager.setMarkupStatus({0, 0, 2}, Done);
  manager.setMarkupStatus({}, Done);

  EXPECT_CALL(views, isDescriptionShown).WillOnce(Return(false));
  EXPECT_CALL(views, postRefresh(true));
  manager.togglePreview();
  EXPECT_FALSE(manager.descriptionShown);

  MxDbDatabase other, shown;
  manager.sheetAt(0, 0).database = &other;
  manager.sheetAt(0, 1).database = &shown;
  manager.markupAt(0, 1, 0).savedView.emplace();
  // Neither release may drop the saved view: the first is of sheet 0's drawing, the second names a
  // layout of the right drawing instead of a null id. A call of updateButtons here would fail too.
  manager.releaseDrawing(&other, {});
  manager.releaseDrawing(&shown, shown.activeLayout().objectId());
  EXPECT_TRUE(manager.markupAt(0, 1, 0).savedView);
  EXPECT_CALL(views, updateButtons(false));
  manager.releaseDrawing(&shown, {});
  EXPECT_FALSE(manager.markupAt(0, 1, 0).savedView);
}

TEST_F(Manager, ShowsDetailsOnlyOfRecordsThatExist) {
  open(write({.sheets = {{.name = u"S", .markups = {{.status = u"", .author = u"Kim"}}}}}));
  EXPECT_EQ(detailsValueText({0, 0, 0}, DetailsValue::MarkupStatus), u"0");
  EXPECT_EQ(detailsValueText({0, 0, 0}, DetailsValue::MarkupAuthor), u"Kim");
  EXPECT_EQ(detailsValueText({0}, DetailsValue::SetFileName), u"a.kwx");
  EXPECT_EQ(detailsValueText({0, 0, 1}, DetailsValue::MarkupAuthor), u"");
  EXPECT_EQ(detailsValueText({1, 0, 0}, DetailsValue::SheetAuthor), u"");
  EXPECT_EQ(detailsValueText({0, 0, 0}, DetailsValue{16}), u"");
}

TEST_F(Manager, FindsItsSettingsAgain) {
  EXPECT_FALSE(manager.loadSettings());
  EXPECT_FALSE(manager.descriptionShown);
  manager.togglePreview();
  manager.descriptionShown = true;
  manager.rememberRecentPackage(u"/a");
  manager.rememberRecentPackage(u"file://host/b");
  EXPECT_TRUE(manager.saveSettings());
  writeModuleDword(u"MarkupSetCount", 0xFFFFFFFE);
  // Entries 1 and 2 came from the save, so 3 to 9 are missing and the load must step over them.
  // The next entry is numbered one above the stored count of 4294967294 and stays out.
  writeModuleString(u"MarkupSet10", u"/after a gap");
  writeModuleString(u"MarkupSet4294967295", u"/beyond the count");
  // Typed at a prompt of an earlier version, which kept the name as it was typed: the folder in
  // which it was taken is not known.
  writeModuleString(u"MarkupSet11", u"typed.kwx");

  MxKvMarkupManager::destroy();
  MxKvMarkupManager& next = MxKvMarkupManager::get();
  EXPECT_TRUE(next.loadSettings());
  EXPECT_TRUE(next.previewMode && next.descriptionShown);
  EXPECT_THAT(next.recentPackages, ElementsAre(u"/a", u"file://host/b", u"/after a gap"));
  EXPECT_TRUE(next.saveSettings());
  uint32_t count = 0;
  EXPECT_TRUE(readModuleDword(u"MarkupSetCount", count) && count == 3);

  next.previewMode = false;
  // A second load on the same manager reports success, but does not put the stored true over the
  // value in memory.
  EXPECT_TRUE(next.loadSettings());
  EXPECT_FALSE(next.previewMode);
}

// Another host shares the profile: it stores its list through a registry of its own.
TEST_F(Manager, KeepsThePackagesThatAnotherHostListed) {
  host::Registry otherHost(os::joinPath(os::configurationFolder(), u"meridax/registry.txt"));
  const std::u16string key = host::profileKey(u"MxKwxMarkup").value();
  // Writes the count and the entries from 1 on, and removes none: when a list of three follows one
  // of eleven, numbers 4 to 11 are still there and the count must keep them out.
  const auto storeByOtherHost = [&](const std::vector<std::u16string>& paths) {
    ASSERT_TRUE(otherHost.writeNumber(key, u"MarkupSetCount", paths.size()));
    for (size_t number = 1; number <= paths.size(); ++number) {
      ASSERT_TRUE(
          otherHost.writeText(key, u"MarkupSet" + os::toDecimal(number), paths[number - 1]));
    }
  };
  std::vector<std::u16string> others;
  for (int number = 1; number <= 11; ++number) others.push_back(u"/o" + os::toDecimal(number));

  manager.rememberRecentPackage(u"/d.kwx");
  manager.rememberRecentPackage(u"/O3");
  storeByOtherHost(others);
  EXPECT_TRUE(manager.saveSettings());
  // /O3 differs from /o3 in case alone, so it replaces that entry and goes to the end. Ten others
  // and two of this host make twelve, one more than the list keeps, and /o1 at the front drops
  // out.
  EXPECT_THAT(manager.recentPackages, ElementsAre(u"/o2", u"/o4", u"/o5", u"/o6", u"/o7", u"/o8",
                                                  u"/o9", u"/o10", u"/o11", u"/d.kwx", u"/O3"));

  // What this host has saved once is not pushed above what the other opened since.
  storeByOtherHost({u"/d.kwx", u"/O3", u"/e.kwx"});
  EXPECT_TRUE(manager.saveSettings());
  EXPECT_THAT(manager.recentPackages, ElementsAre(u"/d.kwx", u"/O3", u"/e.kwx"));

  MxKvMarkupManager::destroy();
  MxKvMarkupManager& next = MxKvMarkupManager::get();
  EXPECT_TRUE(next.loadSettings());
  EXPECT_THAT(next.recentPackages, ElementsAre(u"/d.kwx", u"/O3", u"/e.kwx"));
}

}  // namespace

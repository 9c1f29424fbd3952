/*
 * Checks how a package or drawing path is obtained, either at the command prompt or from the file
 * dialog, and which packages are remembered. The tests queue typed lines, chosen files and answers
 * in the fake user, and the code under test consumes them in order. What was asked, printed or
 * alerted is compared afterwards, so the order of the queued entries matters.
 */
#include "markup/choose_file.h"

#include "host/editor.h"
#include "markup/recent_packages.h"
#include "operations_fixture.h"
#include "os/file_system.h"
#include "os/text.h"

namespace {

struct ChooseFile : MarkupTest {
  std::u16string path;
};

TEST_F(ChooseFile, UsesThePromptWhenDialogsAreOffOrAScriptRuns) {
  const struct {
    int16_t fileDialogs, commandActive;
    bool prompts;
  } kCases[] = {{1, 0, false}, {1, 1, false}, {1, 2, false},
                {1, 4, true},  {1, 32, true}, {0, 0, true}};
  for (const auto& [fileDialogs, commandActive, prompts] : kCases) {
    mxedSetVar(u"FILEDIA", fileDialogs);
    mxedSetVar(u"CMDACTIVE", commandActive);
    user.prompts.clear();
    // Neither a line nor a file is queued, so both ways end without a path; only the recorded
    // prompt tells them apart.
    EXPECT_FALSE(choosePackagePath(path));
    EXPECT_EQ(user.prompts.size(), prompts) << fileDialogs << ' ' << commandActive;
  }
}

TEST_F(ChooseFile, ThePromptCompletesANameAndAsksAgainForAMissingFile) {
  const os::Path spaced = files.write(u"a b.kwx", "");
  const os::Path capitals = files.write(u"A.KWX", "");
  // The first call uses two lines: "absent" gets the extension, isn't found and is asked for
  // again, then the quotes are removed from "a b" and it is completed. "A.KWX" already has its
  // extension in capitals, and "~" switches to the dialog, which returns the queued file.
  user.lines = {files / u"absent", u'"' + (files / u"a b") + u'"', capitals, u"~"};
  user.files = {spaced};
  for (const os::Path& expected : {spaced, capitals, spaced}) {
    EXPECT_TRUE(promptForPackage(path));
    EXPECT_EQ(path, expected);
  }
  EXPECT_THAT(user.printed, ElementsAre(u"There is no file \"" + (files / u"absent.kwx\".")));
}

TEST_F(ChooseFile, ThePromptAsksAboutAReadOnlyPackageButNotAboutAnOpenOne) {
  const os::Path readOnly = writePackage(u"fixed.kwx");
  os::setReadOnly(readOnly, true);
  // One call uses all four lines: "n" refuses the read-only package and leads back to the file
  // prompt, and the empty line accepts it.
  user.lines = {readOnly, u"n", readOnly, u""};
  EXPECT_TRUE(promptForPackage(path));
  EXPECT_THAT(user.lines, IsEmpty());

  mxedSetVar(u"FILEDIA", 0);
  // Nothing is queued for the read-only question, so the command ends without opening a set.
  user.lines = {readOnly};
  run(u"OPENKWXMARKUP");
  EXPECT_THAT(user.alerts(), IsEmpty());
  EXPECT_TRUE(manager.sets.empty());

  ASSERT_TRUE(open(writePackage(u"open.kwx")));
  user.lines = {files / u"open.kwx"};
  EXPECT_TRUE(promptForPackage(path));
  EXPECT_THAT(user.alerts(), ElementsAre(20));
}

TEST_F(ChooseFile, TheDialogReportsWhatIsWrongWithTheChoice) {
  const os::Path readOnly = files.write(u"fixed.kwx", "");
  os::setReadOnly(readOnly, true);
  ASSERT_TRUE(open(writePackage(u"open.kwx")));
  // One entry for each call below. The missing file raises 2 for a package and 9 for a drawing.
  // The read-only package raises 1 twice, answered no and then yes, but the same file passes
  // silently as a drawing. The open package raises 20 and is still accepted.
  user.files = {files / u"absent", files / u"absent", readOnly,
                readOnly,          readOnly,          files / u"open.kwx"};
  user.answers = {false, true};

  EXPECT_FALSE(browseForFile(path, BrowseMode::Package));
  EXPECT_FALSE(browseForFile(path, BrowseMode::Drawing));
  EXPECT_FALSE(browseForFile(path, BrowseMode::Package));
  EXPECT_TRUE(browseForFile(path, BrowseMode::Package));
  EXPECT_TRUE(browseForFile(path, BrowseMode::Drawing));
  EXPECT_TRUE(browseForFile(path, BrowseMode::Package));
  EXPECT_THAT(user.alerts(), ElementsAre(2, 9, 1, 1, 20));
}

TEST_F(ChooseFile, TheDialogStartsInTheDocumentsAndThenAtTheGivenOrTheLastFolder) {
  home.folder().write(u"user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/my/papers\"\n");
  user.files = {files.write(u"a.kwx", "")};
  // The second call names a folder that doesn't exist and falls back to the one last used for
  // packages. The third shows that drawings don't share that folder. In the fourth the given
  // folder exists, so it wins, although b.kwx itself doesn't exist.
  browseForFile(path, BrowseMode::Package);
  browseForFile(path = u"/gone/b.kwx", BrowseMode::Package);
  browseForFile(path, BrowseMode::Drawing);
  browseForFile(path = home.folder() / u"b.kwx", BrowseMode::Package);

  const os::Path papers = home.folder() / u"my/papers";
  EXPECT_TRUE(os::exists(papers));
  EXPECT_EQ(user.fileDialogs.at(0).initialPath, papers);
  EXPECT_EQ(user.fileDialogs.at(1).initialPath, files / u"");
  EXPECT_EQ(user.fileDialogs.at(2).initialPath, papers);
  EXPECT_EQ(user.fileDialogs.at(3).initialPath, home.folder() / u"");
  EXPECT_THAT(user.fileDialogs, testing::Each(testing::Field(&host::FileDialog::preview, true)));
}

TEST(RecentPackages, HoldsTheElevenNewestOnceEach) {
  std::deque<std::u16string> list;
  for (int number = 1; number <= 12; ++number)
    addRecentPackage(u"a/" + os::toDecimal(number), list);
  EXPECT_EQ(list.front(), u"a/2");
  // Case and the kind of slash don't distinguish paths. The newest entry keeps its old spelling,
  // whereas an older one, as a/2 below, moves to the back and takes the new spelling.
  addRecentPackage(u"A\\12", list);
  EXPECT_EQ(list.back(), u"a/12");
  addRecentPackage(u"A\\2", list);
  EXPECT_EQ(list.size(), 11u);
  EXPECT_EQ(list.front(), u"a/3");
  EXPECT_EQ(list.back(), u"A\\2");
}

}  // namespace

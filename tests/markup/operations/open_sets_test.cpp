/*
 * Opens, reopens, closes and saves markup packages through the manager and compares its sets,
 * current index, recent list, file locks and alerts. Dialogs, prompts and password questions take
 * their answers from the queues in `user`, so a test fills those before it calls the code that
 * asks. Sets are addressed by their index in `manager.sets`, and closing or replacing one moves
 * the later ones down. Several tests depend on a file system that tells upper from lower case and
 * supports symbolic links.
 */
#include <filesystem>

#include "host/editor.h"
#include "markup/file_checks.h"
#include "markup/settings.h"
#include "operations_fixture.h"
#include "os/file_system.h"
#include "os/text.h"

namespace {

using OpenSets = MarkupTest;

TEST_F(OpenSets, TheCommandAsksAgainUntilAPackageOpensAndForgetsEachPassword) {
  // This package takes its password but holds a sheet without markups, so it yields no set and the
  // loop has to ask for another file.
  const os::Path empty =
      writePackage(u"empty.kwx", {.sheets = {{.name = u"A"}}, .password = u"secret"});
  const os::Path plain = writePackage(u"plain.kwx");
  const std::function<void()> kLoops[] = {[&] { run(u"OPENKWXMARKUP"); },
                                          [&] { EXPECT_TRUE(manager.openPackageLoop()); }};
  for (const auto& loop : kLoops) {
    user.files = {empty, plain};
    user.passwords = {u"secret"};
    loop();
    ASSERT_EQ(manager.sets.size(), 1u);
    // `plain` needs no password. Had "secret" been carried over from the first package, it would
    // be stored here.
    EXPECT_EQ(manager.sets[0].password, u"");
    // The second pass opens the same path again, so a single element also shows that reopening
    // adds no duplicate.
    EXPECT_THAT(manager.recentPackages, ElementsAre(plain));
    manager.closeSet(0);
  }
}

TEST_F(OpenSets, APackageThatCannotBeReadEndsTheLoopAndCountsAsRecent) {
  // The second package is there to be left alone: a loop that asked again after the unreadable
  // file would open it, and it would become the current set.
  user.files = {files.write(u"junk.kwx", "junk"), writePackage(u"unasked.kwx")};
  // The result is true although no set was opened, so it does not tell whether there is a current
  // set.
  EXPECT_TRUE(manager.openPackageLoop());
  EXPECT_THAT(user.alerts(), ElementsAre(3));
  EXPECT_THAT(manager.recentPackages, ElementsAre(files / u"junk.kwx"));
  EXPECT_EQ(manager.currentSet, kNoIndex);
}

TEST_F(OpenSets, APackageIsKnownByItsWholePathWhicheverRoadOpensIt) {
  namespace fs = std::filesystem;
  const std::string root = os::toSystemPath(files.path());
  // The link points two levels down, so `alias/..` is `real` for the file system, while cutting
  // the text "alias/.." away would leave the root.
  fs::create_directories(root + "/real/sub");
  fs::create_directory_symlink(root + "/real/sub", root + "/alias");
  fs::create_symlink("real/pkg.kwx", root + "/link.kwx");
  fs::create_directory(root + "/x");
  // A package exists under both readings of each doubtful name. A wrong reading therefore opens
  // the other package and fails on the path, not on a missing file.
  for (const auto name : {u"pkg.kwx", u"real/pkg.kwx", u"x\\y.kwx", u"x/y.kwx"}) {
    writePackage(name);
  }
  // A backslash is part of a name, ".." after a link leaves its target, and a link stays a link.
  const std::pair<std::u16string, os::Path> kNames[] = {
      {u"pkg.kwx", files / u"pkg.kwx"},
      {u"x\\y.kwx", files / u"x\\y.kwx"},
      {u"alias/../pkg.kwx", files / u"real/pkg.kwx"},
      {u"./link.kwx", files / u"link.kwx"},
  };
  const std::pair<const char*, std::function<void(const std::u16string&)>> kRoads[] = {
      {"the dialog",
       [&](const auto& name) {
         user.files = {name};
         run(u"OPENKWXMARKUP");
       }},
      {"the prompt",
       [&](const auto& name) {
         // With FILEDIA at 0 the command asks for the name at the prompt, which reads
         // `user.lines`.
         mxedSetVar(u"FILEDIA", 0);
         user.lines = {name};
         run(u"OPENKWXMARKUP");
       }},
      {"the prompt's dialog",
       [&](const auto& name) {
         mxedSetVar(u"FILEDIA", 0);
         // A tilde typed at the prompt calls up the file dialog, so this road uses both queues.
         user.lines = {u"~"};
         user.files = {name};
         run(u"OPENKWXMARKUP");
       }},
      // As the recent list and the host's command line hand it over.
      {"a caller", [&](const auto& name) { EXPECT_TRUE(open(name)); }},
  };
  // The names are relative, so they lead to the packages only while the process is in this folder.
  const InFolder here(files.path());
  for (const auto& [road, openBy] : kRoads) {
    for (const auto& [name, whole] : kNames) {
      // Two of the roads leave FILEDIA at 0, which would send the dialog road of the next round to
      // the prompt.
      mxedSetVar(u"FILEDIA", 1);
      openBy(name);
      ASSERT_EQ(manager.sets.size(), 1u) << road << ' ' << os::toUtf8(name);
      EXPECT_EQ(manager.sets[0].path, whole) << road << ' ' << os::toUtf8(name);
      EXPECT_EQ(manager.recentPackages.back(), whole) << road << ' ' << os::toUtf8(name);
      manager.closeSet(0);
    }
  }
  EXPECT_TRUE(manager.saveSettings());
  uint32_t count = 0;
  std::u16string newest;
  // The entries are numbered from 1 with the newest last, so the count doubles as the number of
  // the newest: a count of 4 reads "MarkupSet4".
  EXPECT_TRUE(readModuleDword(u"MarkupSetCount", count) &&
              readModuleString(u"MarkupSet" + os::toDecimal(count), newest));
  EXPECT_EQ(newest, files / u"link.kwx");
}

TEST_F(OpenSets, AnotherNameReadsAPackageAfreshUnlessItHasChanges) {
  // The names differ only in case and must give two sets.
  ASSERT_TRUE(open(writePackage(u"a.kwx")) && open(writePackage(u"A.kwx")));
  ASSERT_EQ(manager.sets.size(), 2u);
  const uint64_t serial = manager.sets[0].serial;

  // The same name again only selects the set. A package read afresh would have another serial.
  EXPECT_TRUE(open(files / u"a.kwx"));
  EXPECT_EQ(manager.setAt(manager.currentSet).serial, serial);

  // A link is another name of the file.
  for (const auto& [target, link] : {std::pair{"a.kwx", u"a-link.kwx"}, {"A.kwx", u"A-link.kwx"}}) {
    // A relative target is looked up from the link's own folder, so the bare file name is enough.
    std::filesystem::create_symlink(target, os::toSystemPath(files / link));
  }
  // The set of a.kwx is dropped and the package is read again under the new name at the end of the
  // list. That moves A.kwx from index 1 to index 0.
  EXPECT_TRUE(open(files / u"a-link.kwx"));
  ASSERT_EQ(manager.sets.size(), 2u);
  EXPECT_EQ(manager.sets[1].path, files / u"a-link.kwx");
  // An open package is made read-only on disk. The new set must not mistake the lock of the set it
  // replaces for the file's own state.
  EXPECT_FALSE(manager.sets[1].readOnly);

  // Index 0 is A.kwx by now. Reading it afresh through its link would lose this change, so the set
  // is kept and selected.
  changeSet(0);
  EXPECT_TRUE(open(files / u"A-link.kwx"));
  EXPECT_EQ(manager.currentSet, 0);
  EXPECT_TRUE(manager.sets[0].isModified());
}

TEST_F(OpenSets, ClosingSelectsTheSetBeforeAndUnlocksOnlyItsOwnPackage) {
  for (const auto name : {u"a.kwx", u"b.kwx", u"c.kwx", u"d.kwx"})
    ASSERT_TRUE(open(writePackage(name)));
  // With four sets, 4 is the first index past the end.
  EXPECT_FALSE(manager.closeSet(4) || manager.closeSet(kNoIndex));
  EXPECT_TRUE(manager.closeSet(2));
  EXPECT_EQ(manager.currentSet, 1);
  EXPECT_FALSE(isReadOnlyFile(files / u"c.kwx"));
  EXPECT_TRUE(isReadOnlyFile(files / u"d.kwx"));
  // Three sets are left with index 1 current. Closing the first has no set before it to select, so
  // index 0 stays current until the list is empty.
  for (const int expected : {0, 0, kNoIndex}) {
    manager.closeSet(0);
    EXPECT_EQ(manager.currentSet, expected);
  }
}

TEST_F(OpenSets, ARemotePackageIsLockedWhileOpenAndSavedToItsAddress) {
  const os::Path remote = writePackage(u"far.kwx");
  // The path is absolute, so the address has three slashes, and the test can look at the "remote"
  // file directly.
  const std::u16string address = u"file://" + remote;
  user.files = {address};
  ASSERT_TRUE(manager.openPackageLoop());
  EXPECT_TRUE(os::exists(remote + u".lock"));

  changeSet(0);
  // The set has changes, so opening its address again must keep it as it is.
  EXPECT_TRUE(open(address));
  EXPECT_TRUE(manager.sets.at(0).isModified());
  manager.saveAllModifiedSets();
  manager.closeSet(0);
  EXPECT_FALSE(os::exists(remote + u".lock"));

  // Reading the file by its plain path shows that the save reached the address and not just a
  // local copy.
  ASSERT_TRUE(open(remote));
  EXPECT_EQ(manager.markupAt(0, 0, 0).status, MxKvMarkupStatus::Done);
  EXPECT_THAT(user.alerts(), IsEmpty());
}

TEST_F(OpenSets, ARemotePackageThatDoesNotOpenIsNotLeftLocked) {
  user.files = {u"file://" + files.write(u"junk.kwx", "junk")};
  manager.openPackageLoop();
  EXPECT_THAT(user.alerts(), ElementsAre(3));
  // The lock would be made beside the package, so this name shows whether one was left behind
  // after the failed read.
  EXPECT_FALSE(os::exists(files / u"junk.kwx.lock"));
}

}  // namespace

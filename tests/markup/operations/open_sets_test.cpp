#include "markup/file_checks.h"
#include "operations_fixture.h"
#include "os/file_system.h"

namespace {

using OpenSets = MarkupTest;

TEST_F(OpenSets, TheCommandAsksAgainUntilAPackageOpensAndForgetsEachPassword) {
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
    EXPECT_EQ(manager.sets[0].password, u"");
    EXPECT_THAT(manager.recentPackages, ElementsAre(plain));
    manager.closeSet(0);
  }
}

TEST_F(OpenSets, APackageThatCannotBeReadEndsTheLoopAndCountsAsRecent) {
  user.files = {files.write(u"junk.kwx", "junk"), writePackage(u"unasked.kwx")};
  EXPECT_TRUE(manager.openPackageLoop());
  EXPECT_THAT(user.alerts(), ElementsAre(3));
  EXPECT_THAT(manager.recentPackages, ElementsAre(files / u"junk.kwx"));
  EXPECT_EQ(manager.currentSet, kNoIndex);
}

TEST_F(OpenSets, AnotherNameReadsAPackageAfreshUnlessItHasChanges) {
  ASSERT_TRUE(open(writePackage(u"a.kwx")) && open(writePackage(u"A.kwx")));
  ASSERT_EQ(manager.sets.size(), 2u);
  const uint64_t serial = manager.sets[0].serial;

  EXPECT_TRUE(open(files / u"a.kwx"));
  EXPECT_EQ(manager.setAt(manager.currentSet).serial, serial);

  EXPECT_TRUE(open(files / u"./a.kwx"));
  ASSERT_EQ(manager.sets.size(), 2u);
  EXPECT_EQ(manager.sets[1].path, files / u"./a.kwx");
  EXPECT_FALSE(manager.sets[1].readOnly);

  changeSet(0);
  EXPECT_TRUE(open(files.path() + u"//A.kwx"));
  EXPECT_EQ(manager.currentSet, 0);
  EXPECT_TRUE(manager.sets[0].isModified());
}

TEST_F(OpenSets, ClosingSelectsTheSetBeforeAndUnlocksOnlyItsOwnPackage) {
  for (const auto name : {u"a.kwx", u"b.kwx", u"c.kwx", u"d.kwx"})
    ASSERT_TRUE(open(writePackage(name)));
  EXPECT_FALSE(manager.closeSet(4) || manager.closeSet(kNoIndex));
  EXPECT_TRUE(manager.closeSet(2));
  EXPECT_EQ(manager.currentSet, 1);
  EXPECT_FALSE(isReadOnlyFile(files / u"c.kwx"));
  EXPECT_TRUE(isReadOnlyFile(files / u"d.kwx"));
  for (const int expected : {0, 0, kNoIndex}) {
    manager.closeSet(0);
    EXPECT_EQ(manager.currentSet, expected);
  }
}

TEST_F(OpenSets, ARemotePackageIsLockedWhileOpenAndSavedToItsAddress) {
  const os::Path remote = writePackage(u"far.kwx");
  const std::u16string address = u"file://" + remote;
  user.files = {address};
  ASSERT_TRUE(manager.openPackageLoop());
  EXPECT_TRUE(os::exists(remote + u".lock"));

  changeSet(0);
  EXPECT_TRUE(open(address));
  EXPECT_TRUE(manager.sets.at(0).isModified());
  manager.saveAllModifiedSets();
  manager.closeSet(0);
  EXPECT_FALSE(os::exists(remote + u".lock"));

  ASSERT_TRUE(open(remote));
  EXPECT_EQ(manager.markupAt(0, 0, 0).status, MxKvMarkupStatus::Done);
  EXPECT_THAT(user.alerts(), IsEmpty());
}

TEST_F(OpenSets, ARemotePackageThatDoesNotOpenIsNotLeftLocked) {
  user.files = {u"file://" + files.write(u"junk.kwx", "junk")};
  manager.openPackageLoop();
  EXPECT_THAT(user.alerts(), ElementsAre(3));
  EXPECT_FALSE(os::exists(files / u"junk.kwx.lock"));
}

}  // namespace

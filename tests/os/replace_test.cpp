/*
 * Runs writeFile on a real folder: a successful write goes through a link and keeps the
 * permissions, while a failed or refused one leaves the file or link as it was. Each test starts
 * with a new folder holding one file with the bytes "old".
 */
#include "os/replace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "os/hooks.h"
#include "support/temp_dir.h"

namespace os {
namespace {

namespace fs = std::filesystem;
using support::contents;

class Replace : public testing::Test {
 protected:
  support::TempDir dir;
  // Needs `dir` to be constructed first, so the order of the two members matters.
  const Path file = dir.write(u"file", "old");
};

TEST_F(Replace, KeepsTheModeAndTheLink) {
  constexpr auto kMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(toSystemPath(file), kMode);
  fs::create_symlink("file", toSystemPath(dir / u"link"));

  ASSERT_TRUE(writeFile(dir / u"link", "new"));

  EXPECT_EQ(contents(file), "new");
  EXPECT_TRUE(fs::is_symlink(toSystemPath(dir / u"link")));
  EXPECT_EQ(fs::status(toSystemPath(file)).permissions(), kMode);
}

TEST_F(Replace, LeavesTheOldBytesAndNothingElseWhenAStepFails) {
  using enum FileOperation;
  for (const FileOperation failing : {Create, Open, Write, Sync, Close, Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    {
      ScopedHooks hooks({.fails = [=](FileOperation step, PathView) { return step == failing; }});
      EXPECT_FALSE(writeFile(file, "new"));
    }
    EXPECT_EQ(contents(file), "old");
    // A half-made new file left behind by the failed step would show up here as a second name.
    EXPECT_EQ(support::namesIn(dir.path()), std::vector<std::string>{"file"});
  }
}

TEST_F(Replace, RefusesAFileThatIsLockedOrReadOnly) {
  {
    const File lock(file, OpenMode::ReadDenyingWrite);
    EXPECT_FALSE(File(file, OpenMode::Create).isOpen());
    EXPECT_FALSE(writeFile(file, "new"));
  }
  // The lock went with the block above, so this refusal comes from the missing write permission
  // alone.
  fs::permissions(toSystemPath(file), fs::perms::owner_read);
  EXPECT_FALSE(writeFile(file, "new"));
  EXPECT_EQ(contents(file), "old");
}

TEST_F(Replace, RefusesWhatItCannotExamine) {
  // A link to itself never resolves, so looking up its target fails with an error instead of
  // finding nothing there.
  fs::create_symlink("loop", toSystemPath(dir / u"loop"));
  EXPECT_FALSE(writeFile(dir / u"loop", "new"));
  EXPECT_TRUE(fs::is_symlink(toSystemPath(dir / u"loop")));
}

}  // namespace
}  // namespace os

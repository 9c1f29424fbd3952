#include "os/temporary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "os/file_system.h"
#include "support/temp_dir.h"

namespace os {
namespace {

TEST(TemporaryFolder, IsMadeAnewWhenItsNameWasTakenOver) {
  const Path first = temporaryFolder();
  ASSERT_TRUE(removeFolder(first));
  std::filesystem::create_directory_symlink(".", toSystemPath(first));

  EXPECT_NE(temporaryFolder(), first);
  EXPECT_TRUE(TemporaryFile::create(u"file"));
  removeFile(first);
}

TEST(TemporaryFolder, GoesWithAllItHoldsButNothingThatItsLinksLeadTo) {
  const support::TempDir outside;
  const Path kept = outside.write(u"kept", "of the user");
  const Path first = temporaryFolder();
  ASSERT_TRUE(createFolders(joinPath(first, u"inner/deeper")));
  ASSERT_FALSE(
      TemporaryFile::createIn(joinPath(first, u"inner/deeper"), u"file").release().empty());
  std::filesystem::create_directory_symlink(toSystemPath(outside.path()),
                                            toSystemPath(joinPath(first, u"link")));

  removeTemporaryFolder();
  EXPECT_TRUE(isMissing(first));
  EXPECT_EQ(readFile(kept), "of the user");
  EXPECT_NE(temporaryFolder(), first);
  EXPECT_TRUE(TemporaryFile::create(u"file"));
}

}  // namespace
}  // namespace os

#include "os/temporary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "os/file_system.h"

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

}  // namespace
}  // namespace os

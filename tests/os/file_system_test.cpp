#include "os/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace os {
namespace {

// A path made absolute names the file that the system opens by it, so ".." is not folded over a
// link, nor over a name that is no folder.
TEST(AbsolutePath, NamesTheFileThatTheSystemOpens) {
  const support::TempDir dir;
  ASSERT_TRUE(createFolders(dir / u"real/sub"));
  ASSERT_TRUE(createFolders(dir / u"plain"));
  dir.write(u"file", "");
  std::filesystem::create_directory_symlink(toSystemPath(dir / u"real/sub"),
                                            toSystemPath(dir / u"alias"));
  const struct {
    std::u16string_view given;
    std::u16string_view named;
  } kCases[] = {
      {u"alias/../pkg.kwx", u"real/pkg.kwx"},   {u"alias/x/../../pkg.kwx", u"real/pkg.kwx"},
      {u"plain/./../pkg.kwx", u"pkg.kwx"},      {u"missing/../pkg.kwx", u"missing/../pkg.kwx"},
      {u"file/../pkg.kwx", u"file/../pkg.kwx"}, {u"x\\..\\pkg.kwx", u"x\\..\\pkg.kwx"},
  };
  ASSERT_TRUE(createFolders(dir / u"alias/x"));
  for (const auto& [given, named] : kCases) {
    EXPECT_EQ(absolutePath(dir / given), dir / named) << toSystemPath(given);
  }
}

}  // namespace
}  // namespace os

/*
 * Checks the life of the temporary folder that the process shares: it is made when asked for,
 * replaced when its name no longer holds it, and removed with its content. The last test also
 * clears folders that other processes left behind, telling them apart by name and by claim. Since
 * the folder is shared, each test removes or replaces the one in use and then asks
 * temporaryFolder() for the next.
 */
#include "os/temporary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "os/file_system.h"
#include "os/folder_claim.h"
#include "support/temp_dir.h"

namespace os {
namespace {

TEST(TemporaryFolder, IsMadeAnewWhenItsNameWasTakenOver) {
  const Path first = temporaryFolder();
  ASSERT_TRUE(removeFolderTree(first));
  // The link leads to a folder, so a check that follows links would take it for the old one.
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
  // release() lets the file outlast its TemporaryFile, so that the removal below meets a folder
  // that is not empty.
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

// Only a folder whose owner staked a claim and has let go of it since is taken for abandoned. A
// claim that is no regular file was put there by someone else, and a FIFO must not hold the host.
TEST(TemporaryFolder, RemovesTheFoldersOfProcessesThatWereKilled) {
  const support::TempDir shared;
  const auto folder = [&](std::u16string_view name) {
    const Path path = shared / name;
    EXPECT_TRUE(createFolders(joinPath(path, u"inner")));
    shared.write(joinPath(name, u"inner/markups.xml"), "decrypted");
    return path;
  };
  const Path killed = folder(u"mrdx-killed");
  // The returned claim is destroyed at the end of this statement, which lets go of it as the death
  // of its process would. `held` below keeps its claim to the end of the test.
  FolderClaim::stake(killed);
  const Path living = folder(u"mrdx-living");
  const FolderClaim held = FolderClaim::stake(living);
  const Path older = folder(u"mrdx-older");  // Of a program that stakes no claims.
  const Path other = folder(u"other-killed");
  FolderClaim::stake(other);
  const Path named = folder(u"other\\mrdx-killed");  // The system sees no folder in that name.
  FolderClaim::stake(named);
  std::filesystem::create_directory_symlink(toSystemPath(killed),
                                            toSystemPath(shared / u"mrdx-link"));
  const Path fifo = folder(u"mrdx-fifo");
  // Opening a FIFO to read normally waits for a writer, so a plain open of this claim would hang
  // the test.
  ASSERT_EQ(mkfifo(toSystemPath(joinPath(fifo, u".owner")).c_str(), S_IRUSR | S_IWUSR), 0);
  const Path claimedByFolder = folder(u"mrdx-folder");
  ASSERT_TRUE(createFolders(joinPath(claimedByFolder, u".owner")));
  const Path claimedByLink = folder(u"mrdx-linked");
  // Followed, this link would reach the claim of the killed folder and make this one look
  // abandoned too.
  std::filesystem::create_symlink(toSystemPath(joinPath(killed, u".owner")),
                                  toSystemPath(joinPath(claimedByLink, u".owner")));

  const char* const set = std::getenv("TMPDIR");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> before = set ? std::optional<std::string>(set) : std::nullopt;
  setenv("TMPDIR", toSystemPath(shared.path()).c_str(), 1);
  // The current folder lies where TMPDIR pointed before; once it is gone, the next call makes one
  // in `shared`.
  removeTemporaryFolder();
  const Path own = temporaryFolder();
  EXPECT_TRUE(isSameFile(folderOf(own), shared.path()));
  removeAbandonedTemporaryFolders();
  EXPECT_TRUE(isMissing(killed));
  for (const Path& kept : {living, older, other, named, fifo, claimedByFolder, claimedByLink})
    EXPECT_TRUE(isFolder(kept)) << toSystemPath(kept);
  EXPECT_FALSE(FolderClaim::isAbandoned(own));

  // Removes the folder inside `shared` before that goes, so later tests get a new one under the
  // restored TMPDIR. A variable that was not set is unset again, which differs from leaving it
  // empty.
  removeTemporaryFolder();
  before ? setenv("TMPDIR", before->c_str(), 1) : unsetenv("TMPDIR");
}

}  // namespace
}  // namespace os

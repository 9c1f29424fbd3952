/*
 * Replaces a file by filling a staged one beside it, giving that the old file's access, syncing it
 * and renaming it over the target. Writing and copying differ only in how they fill the staged
 * file; both go through replaceWith, which ends in replaceFile. Links are followed first, because
 * a rename onto a link would replace the link and not the file behind it.
 */
#include "os/replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "os/file_system.h"
#include "os/hooks.h"
#include "os/quit_signals.h"
#include "os/text.h"

namespace os {
namespace {

constexpr size_t kCopyChunk = 256 * 1024;

// The file that `path` leads to, whether or not it exists.
std::filesystem::path followLinks(PathView path) {
  constexpr int kMostLinks = 40;
  std::filesystem::path target = toSystemPath(path);
  std::error_code error;
  // Links may form a loop, so the walk is bounded.
  for (int links = 0; links < kMostLinks; ++links) {
    const auto next = std::filesystem::read_symlink(target, error);
    // Reading a link fails on whatever is not one, a missing file included, and that ends the
    // walk.
    if (error) break;
    // A relative link counts from the folder that holds it: /a/b leading to ../c gives /a/../c. An
    // absolute one takes the place of the whole path.
    target = target.parent_path() / next;
  }
  return target;
}

bool mayBeReplaced(PathView destination) {
  const auto info = fileInfo(destination);
  // A destination that does not exist yet may be written; one that exists but cannot be examined
  // may not.
  if (!info) return isMissing(destination);
  std::error_code error;
  return std::filesystem::is_regular_file(toSystemPath(destination), error) && !info->isReadOnly &&
         File(destination, OpenMode::Update).isOpen();
}

// The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
mode_t modeOfNewFiles() {
  const mode_t mask = umask(0);
  umask(mask);
  return DEFFILEMODE & ~mask;
}

// Some file systems have neither owners nor modes, and only root may give a file away, so none of
// this can fail a replacement.
void adoptAccess(const std::string& staged, const std::filesystem::path& target) {
  struct stat status {};
  if (stat(target.c_str(), &status) != 0) {
    // Staged files start out readable by their owner alone, and a new destination should not stay
    // so.
    chmod(staged.c_str(), modeOfNewFiles());
    return;
  }
  [[maybe_unused]] const bool owned = chown(staged.c_str(), status.st_uid, status.st_gid) == 0 ||
                                      chown(staged.c_str(), -1, status.st_gid) == 0;
  chmod(staged.c_str(), status.st_mode & ACCESSPERMS);
}

// Makes a rename outlast a power cut. The rename has happened by now, so a failure here cannot be
// reported as "nothing changed".
void syncFolderOf(const std::filesystem::path& file) {
  const auto folder = file.has_parent_path() ? file.parent_path() : ".";
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

template <class Fill>
bool replaceWith(PathView destination, Fill fill) {
  TemporaryFile staged = stageBeside(destination, u".staged");
  const UnfinishedFile unfinished(staged.path());
  File file(staged.path(), OpenMode::Update);
  // Closing comes before the replacement, so that a write error reported only then still leaves
  // the destination alone.
  if (!fill(file) || !file.close() || !replaceFile(staged.path(), destination)) return false;
  // The staged name went away with the rename, so there is nothing left to remove.
  staged.release();
  return true;
}

}  // namespace

TemporaryFile stageBeside(PathView destination, std::u16string_view prefix) {
  return TemporaryFile::createIn(toUtf16(followLinks(destination).parent_path().native()), prefix);
}

bool replaceFile(PathView finished, PathView destination) {
  File file(finished, OpenMode::Update);
  if (!file.isOpen() || !mayBeReplaced(destination)) return false;
  const std::string staged = toSystemPath(finished);
  const auto target = followLinks(destination);
  adoptAccess(staged, target);
  // The bytes must be on the disk before the name points to them, or a power cut could leave the
  // destination incomplete.
  if (!file.sync() || !file.close()) return false;
  if (isMadeToFail(FileOperation::Rename, destination)) return false;
  if (std::rename(staged.c_str(), target.c_str()) != 0) return false;
  syncFolderOf(target);
  return true;
}

bool writeFile(PathView destination, std::string_view bytes) {
  return replaceWith(destination, [&](File& file) { return file.write(bytes); });
}

bool copyFile(PathView source, PathView destination) {
  File from(source, OpenMode::Read);
  return replaceWith(destination, [&](File& to) {
    std::vector<char> chunk(kCopyChunk);
    for (;;) {
      const auto count = from.read(chunk.data(), chunk.size());
      if (!count || !to.write(chunk.data(), *count)) return false;
      // A chunk that is not full is the last. 600 KiB come as 256, 256 and 88; exactly 256 KiB
      // need a second, empty read.
      if (*count < chunk.size()) return true;
    }
  });
}

}  // namespace os

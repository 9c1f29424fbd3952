/*
 * Examines and changes files and folders by path, and reports a failed system call in the answer
 * instead of by an exception. Sizes, kinds and identities come from fileInfo, which follows links,
 * so a link is described by its target. absolutePath alone looks at links themselves, to fold ".."
 * as the system would.
 */
#include "os/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "os/file.h"
#include "os/text.h"

namespace os {

std::optional<FileInfo> fileInfo(PathView path) {
  struct stat status {};
  if (stat(toSystemPath(path).c_str(), &status) != 0) return std::nullopt;
  return FileInfo{.size = static_cast<uint64_t>(status.st_size),
                  .modified = status.st_mtim.tv_sec,
                  .modifiedNanoseconds = static_cast<int32_t>(status.st_mtim.tv_nsec),
                  .isFolder = S_ISDIR(status.st_mode),
                  .isReadOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0,
                  .device = status.st_dev,
                  .inode = status.st_ino};
}

bool exists(PathView path) { return fileInfo(path).has_value(); }

bool isFile(PathView path) {
  std::error_code error;
  return std::filesystem::is_regular_file(toSystemPath(path), error);
}

bool isFolder(PathView path) {
  const auto info = fileInfo(path);
  return info && info->isFolder;
}

bool isMissing(PathView path) {
  // Stricter than the opposite of exists: when a folder on the way may not be searched, exists and
  // isMissing are both false, since the file may be there.
  return access(toSystemPath(path).c_str(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool isSameFile(PathView first, PathView second) {
  const auto one = fileInfo(first);
  const auto other = fileInfo(second);
  // Two spellings or hard links of one file match. When either path cannot be examined the answer
  // is false, even for equal paths.
  return one && other && one->device == other->device && one->inode == other->inode;
}

namespace {

namespace fs = std::filesystem;

// What `folder/..` names, when `folder` is one: the parent of a link's target, not of the link.
std::optional<fs::path> parentFolderOf(const fs::path& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) return std::nullopt;
  // For a real folder the parent can be read off the path, and the root stays its own parent.
  if (S_ISDIR(status.st_mode)) return folder.parent_path();
  std::error_code error;
  const fs::path target = fs::canonical(folder, error);
  if (error || !fs::is_directory(target, error)) return std::nullopt;
  return target.parent_path();
}

}  // namespace

// Folds "." and ".." part by part against the disk. When /a/link leads to /x/y, "/a/link/../f"
// becomes "/x/f", where folding the text alone would give "/a/f".
Path absolutePath(PathView path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(toSystemPath(path), error);
  if (error) return Path(path);
  fs::path folded = absolute.root_path();
  const fs::path relative = absolute.relative_path();
  auto part = relative.begin();
  for (; part != relative.end(); ++part) {
    if (*part == "..") {
      const auto parent = parentFolderOf(folded);
      if (!parent) break;
      folded = *parent;
    } else if (part->empty() || *part == ".") {
      // "." and a final slash are dropped only behind a folder, so "/a/file/" keeps its slash and
      // still fails to open.
      if (!fs::is_directory(folded, error)) break;
    } else {
      folded /= *part;
    }
  }
  // Whatever could not be folded is added unchanged: with /a/gone missing, "/a/gone/../f" stays as
  // it is.
  for (; part != relative.end(); ++part) folded /= *part;
  return toUtf16(folded.native());
}

bool setReadOnly(PathView path, bool readOnly) {
  const std::string name = toSystemPath(path);
  struct stat status {};
  if (stat(name.c_str(), &status) != 0) return false;
  const mode_t mode = status.st_mode & ALLPERMS;
  // Clearing takes the write permission from everyone, but setting gives it back to the owner
  // alone: 0664 becomes 0444, then 0644.
  return chmod(name.c_str(), readOnly ? mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR) ==
         0;
}

bool removeFile(PathView path) { return unlink(toSystemPath(path).c_str()) == 0; }

bool createFolders(PathView path) {
  std::error_code error;
  std::filesystem::create_directories(toSystemPath(path), error);
  // Judged by the outcome, so a folder that already existed counts as success.
  return isFolder(path);
}

bool removeFolder(PathView path) { return rmdir(toSystemPath(path).c_str()) == 0; }

bool removeFolderTree(PathView path) {
  std::error_code error;
  std::filesystem::remove_all(toSystemPath(path), error);
  return !error && isMissing(path);
}

std::optional<std::string> readFile(PathView path) {
  File file(path, OpenMode::Read);
  const auto size = file.size();
  // A file that did not open has no size either, so this covers both failures.
  if (!size) return std::nullopt;
  std::string bytes(*size, '\0');
  const auto count = file.read(bytes.data(), bytes.size());
  if (!count) return std::nullopt;
  // Drops the unused end if the file shrank after its size was taken.
  bytes.resize(*count);
  return bytes;
}

}  // namespace os

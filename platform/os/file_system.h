#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "os/path.h"

// Files and folders by name. Symbolic links are followed.
namespace os {

struct FileInfo {
  uint64_t size = 0;
  int64_t modified = 0;  // seconds since 1970, UTC
  int32_t modifiedNanoseconds = 0;
  bool isFolder = false;
  bool isReadOnly = false;  // no write permission bit is set, which binds root too
  uint64_t device = 0;
  uint64_t inode = 0;

  bool operator==(const FileInfo&) const = default;
};

std::optional<FileInfo> fileInfo(PathView path);
bool exists(PathView path);
// True for an ordinary file: no folder, device or pipe.
bool isFile(PathView path);
bool isFolder(PathView path);
// True when there is certainly no such file, as opposed to one that cannot be examined.
bool isMissing(PathView path);

// True when both names lead to one existing file.
bool isSameFile(PathView first, PathView second);

// `path` from the root, naming the file that the system opens by `path`; that file need not exist.
// A "." or ".." goes only where what stands before it is a folder: ".." after a link to a folder
// leads to the parent of the link's target, and from a name that is no folder on, the rest is kept
// as it stands.
Path absolutePath(PathView path);

bool removeFile(PathView path);

// Takes every write permission from a file, or gives its owner's back.
bool setReadOnly(PathView path, bool readOnly);

// Makes a folder with its missing parents. True when the folder exists afterwards.
bool createFolders(PathView path);
// Removes a folder that is empty.
bool removeFolder(PathView path);
// Removes a folder with all it holds. A symbolic link in it is removed, never followed. True when
// nothing of it is left.
bool removeFolderTree(PathView path);

std::optional<std::string> readFile(PathView path);

}  // namespace os

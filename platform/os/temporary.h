#pragma once

#include "os/file.h"

// Temporary files and folders, out of reach of other users.
namespace os {

// The process's private folder (mode 0700), made on first use; empty when it cannot be made. It is
// removed at exit with everything in it, so nothing left there outlives the process.
Path temporaryFolder();

// Removes the process's folder with everything in it now, for a process that ends without running
// its destructors. The next `temporaryFolder` makes a new one.
void removeTemporaryFolder();

// Removes the folders that processes like this one left when they were killed outright, with
// everything in them. Folders of living processes, of other users and of programs that do not mark
// their folders as this one does stay.
void removeAbandonedTemporaryFolders();

// Makes a private folder named `prefix` and a unique suffix inside `temporaryFolder`. Empty on
// failure.
Path createTemporaryFolder(std::u16string_view prefix);

// Owns a file's name, and removes the file when it goes.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  // Creates an empty file named `prefix` and a unique suffix, exclusively and for its owner alone.
  static TemporaryFile create(std::u16string_view prefix);
  static TemporaryFile createIn(PathView folder, std::u16string_view prefix);
  // Takes over the name of a file that is made otherwise, such as one of a fixed name.
  static TemporaryFile adopt(Path path);

  TemporaryFile(TemporaryFile&& other) noexcept : path_(other.release()) {}
  TemporaryFile& operator=(TemporaryFile&& other) noexcept;
  ~TemporaryFile();

  // False when the file could not be created.
  explicit operator bool() const { return !path_.empty(); }
  const Path& path() const { return path_; }

  // Leaves the file to the caller.
  Path release() noexcept;

 private:
  Path path_;
};

}  // namespace os

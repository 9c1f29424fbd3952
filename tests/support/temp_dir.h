#pragma once

#include <string>
#include <vector>

#include "os/path.h"

namespace support {

// A folder for one test's files, removed with all it holds.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const os::Path& path() const { return path_; }
  os::Path operator/(os::PathView name) const { return os::joinPath(path_, name); }

  // Writes a file and gives its path.
  os::Path write(os::PathView name, std::string_view bytes) const;

 private:
  os::Path path_;
};

// The file's bytes; throws when it cannot be read.
std::string contents(os::PathView path);

// The sorted names in a folder.
std::vector<std::string> namesIn(os::PathView folder);

}  // namespace support

/*
 * Makes a folder with a unique name for a test, fills it and removes it, and reads files and
 * folders back for comparison. Failures throw, so a test stops at the cause, except in the
 * destructor.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "os/file.h"
#include "os/file_system.h"
#include "os/text.h"

namespace support {

// The folder lies outside os::temporaryFolder, so that tests can look for leftovers there.
TempDir::TempDir() {
  std::string name = std::filesystem::temp_directory_path() / "test-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so `name` holds the real folder afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = os::toUtf16(name);
}

TempDir::~TempDir() {
  std::error_code error;
  // The overload with an error code does not throw for a file that cannot be removed, which would
  // end the program from a destructor.
  std::filesystem::remove_all(os::toSystemPath(path_), error);
}

os::Path TempDir::write(os::PathView name, std::string_view bytes) const {
  os::Path path = *this / name;
  if (!os::File(path, os::OpenMode::Create).write(bytes)) {
    throw std::runtime_error("cannot write " + os::toUtf8(path));
  }
  return path;
}

std::string contents(os::PathView path) {
  auto bytes = os::readFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + os::toUtf8(path));
  return std::move(*bytes);
}

std::vector<std::string> namesIn(os::PathView folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(os::toSystemPath(folder))) {
    names.push_back(entry.path().filename());
  }
  // A directory iterator gives names in no set order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace support

/*
 * Answers whether a path exists, can be reached or can be written, and words the answer with
 * resource strings. The questions go through `localPathOf` first, so a remote address is asked of
 * its local copy and trailing slashes make no difference.
 */
#include "markup/file_checks.h"

#include "host/internet_proxy.h"
#include "markup/resources.h"
#include "os/file.h"
#include "os/file_system.h"

namespace {

// Without trailing slashes. A trailing backslash is part of the file's name.
std::u16string localPathOf(std::u16string_view path) {
  while (path.size() > 1 && path.back() == u'/') path.remove_suffix(1);
  return host::localPath(std::u16string(path));
}

}  // namespace

bool fileExists(std::u16string_view path) { return os::exists(localPathOf(path)); }

bool isReadOnlyFile(std::u16string_view path) {
  const std::u16string local = localPathOf(path);
  const auto info = os::fileInfo(local);
  // A file not marked read-only is opened for update as a test, which is how a lock shows. The
  // temporary `os::File` lasts only for this statement. A missing file gives false.
  return info && (info->isReadOnly || !os::File(local, os::OpenMode::Update).isOpen());
}

FileStatus getFileStatus(std::u16string_view path) {
  const std::u16string local = localPathOf(path);
  const auto info = os::fileInfo(local);
  // Having no information can mean that nothing is there or that it could not be queried;
  // `isMissing` tells the two apart.
  if (!info) return os::isMissing(local) ? FileStatus::Missing : FileStatus::Inaccessible;
  if (info->isFolder) return FileStatus::Missing;
  return info->isReadOnly ? FileStatus::ReadOnly : FileStatus::Writable;
}

std::u16string fileStatusText(std::u16string_view path) {
  switch (getFileStatus(path)) {
    case FileStatus::Writable:
      return loadResourceString(StringId::FilePresent);
    case FileStatus::ReadOnly:
      return loadResourceString(StringId::FileReadOnly);
    case FileStatus::Inaccessible:
      return loadResourceString(StringId::FileNotAccessible);
    case FileStatus::Missing:
      break;
  }
  return loadResourceString(StringId::FileMissing);
}

std::u16string fileExistenceText(std::u16string_view path) {
  return loadResourceString(fileExists(path) ? StringId::PackagePresent : StringId::PackageMissing);
}

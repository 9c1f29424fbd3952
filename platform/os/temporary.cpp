/*
 * Makes temporary files and folders with unique names, by default inside one private folder that
 * the process creates when it first needs it. That folder, its owner's process number and the
 * claim on it are shared state, set by temporaryFolder and cleared by removal. The claim is what
 * lets a later process tell a folder in use from one left behind.
 */
#include "os/temporary.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "os/environment.h"
#include "os/file_system.h"
#include "os/folder_claim.h"
#include "os/hooks.h"
#include "os/text.h"

namespace os {
namespace {

// mkdtemp and mkstemp demand these six letters at the end of the name and overwrite them in place.
constexpr std::u16string_view kUniqueSuffix = u"XXXXXX";
// The search for abandoned folders goes by this prefix, so folders made under another would never
// be collected.
constexpr std::u16string_view kProcessFolderPrefix = u"mrdx-";

Path uniqueNamePattern(PathView folder, std::u16string_view prefix) {
  return joinPath(folder, prefix).append(kUniqueSuffix);
}

Path createPrivateFolder(PathView parent, std::u16string_view prefix) {
  const Path pattern = uniqueNamePattern(parent, prefix);
  std::string name = toSystemPath(pattern);
  // mkdtemp creates the folder with mode 0700 and fails rather than take over an existing one.
  if (isMadeToFail(FileOperation::Create, pattern) || !mkdtemp(name.data())) return {};
  return toUtf16(name);
}

// lstat does not follow links, so a link put in the folder's place does not count, even if it
// leads to a folder of this user.
bool isOwnFolder(PathView path) {
  struct stat status {};
  return lstat(toSystemPath(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid();
}

struct ProcessFolder {
  ~ProcessFolder() { remove(); }

  // A child made by fork shares the name, but the folder is its parent's.
  void remove() {
    // The path is checked again because the name may belong to something else by now.
    if (owner == getpid() && isOwnFolder(path)) removeFolderTree(path);
    path.clear();
    claim = {};
  }

  Path path;
  pid_t owner = 0;
  FolderClaim claim;
};

// Its destructor removes the folder at a normal exit.
ProcessFolder processFolder;

Path sharedTemporaryFolder() {
  const Path shared = environmentVariable("TMPDIR");
  return shared.empty() ? u"/tmp" : shared;
}

}  // namespace

Path temporaryFolder() {
  // A cleaner of old temporary files may have removed the folder under a long-running process, and
  // anyone may have taken its name since.
  if (!isOwnFolder(processFolder.path)) {
    processFolder.path = createPrivateFolder(sharedTemporaryFolder(), kProcessFolderPrefix);
    processFolder.owner = getpid();
    processFolder.claim =
        processFolder.path.empty() ? FolderClaim() : FolderClaim::stake(processFolder.path);
  }
  return processFolder.path;
}

void removeTemporaryFolder() { processFolder.remove(); }

void removeAbandonedTemporaryFolders() {
  std::error_code error;
  const std::string shared = toSystemPath(sharedTemporaryFolder());
  // When the shared folder cannot be opened, the iterator starts at its end and nothing is
  // removed.
  for (const auto& entry : std::filesystem::directory_iterator(shared, error)) {
    const Path folder = toUtf16(entry.path().string());
    if (toUtf16(entry.path().filename().string()).starts_with(kProcessFolderPrefix) &&
        folder != processFolder.path && isOwnFolder(folder) && FolderClaim::isAbandoned(folder)) {
      removeFolderTree(folder);
    }
  }
}

Path createTemporaryFolder(std::u16string_view prefix) {
  const Path parent = temporaryFolder();
  return parent.empty() ? Path() : createPrivateFolder(parent, prefix);
}

TemporaryFile TemporaryFile::create(std::u16string_view prefix) {
  const Path folder = temporaryFolder();
  return folder.empty() ? TemporaryFile() : createIn(folder, prefix);
}

TemporaryFile TemporaryFile::createIn(PathView folder, std::u16string_view prefix) {
  const Path pattern = uniqueNamePattern(folder, prefix);
  if (isMadeToFail(FileOperation::Create, pattern)) return {};
  std::string name = toSystemPath(pattern);
  const int descriptor = mkstemp(name.data());
  if (descriptor < 0) return {};
  // Only the name is kept; whoever fills the file opens it again.
  close(descriptor);
  TemporaryFile file;
  file.path_ = toUtf16(name);
  return file;
}

TemporaryFile TemporaryFile::adopt(Path path) {
  TemporaryFile file;
  file.path_ = std::move(path);
  return file;
}

// The old file ends up in the local object, which removes it on return. Assigning an object to
// itself keeps its file, since the path moves out and is swapped back.
TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
  TemporaryFile taken(std::move(other));
  std::swap(path_, taken.path_);
  return *this;
}

TemporaryFile::~TemporaryFile() {
  // An object that was moved from or released has an empty path and removes nothing.
  if (*this) removeFile(path_);
}

Path TemporaryFile::release() noexcept { return std::exchange(path_, {}); }

}  // namespace os

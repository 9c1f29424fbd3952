#include "os/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "os/hooks.h"

namespace os {
namespace {

constexpr std::u16string_view kClaimFile = u".owner";
// The claim is made under this name and takes its own only once it is locked, so that no one
// finds it unlocked while its owner lives.
constexpr std::u16string_view kUnlockedClaimFile = u".owner-new";
constexpr mode_t kOwnerOnly = 0600;

}  // namespace

FolderClaim FolderClaim::stake(PathView folder) {
  const std::string unlocked = toSystemPath(joinPath(folder, kUnlockedClaimFile));
  FolderClaim claim;
  if (isMadeToFail(FileOperation::Lock, folder)) return claim;
  claim.descriptor_ =
      open(unlocked.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
  if (claim.descriptor_ < 0) return claim;
  if (flock(claim.descriptor_, LOCK_EX | LOCK_NB) != 0 ||
      std::rename(unlocked.c_str(), toSystemPath(joinPath(folder, kClaimFile)).c_str()) != 0) {
    unlink(unlocked.c_str());
    return {};  // `claim` closes its descriptor as it goes.
  }
  return claim;
}

FolderClaim::FolderClaim(FolderClaim&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderClaim& FolderClaim::operator=(FolderClaim&& other) noexcept {
  FolderClaim taken(std::move(other));
  std::swap(descriptor_, taken.descriptor_);
  return *this;
}

FolderClaim::~FolderClaim() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool FolderClaim::isAbandoned(PathView folder) {
  const std::string claim = toSystemPath(joinPath(folder, kClaimFile));
  // Nothing that someone else put there may hold the caller: a FIFO would block a plain open.
  const int descriptor = open(claim.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  // A claim is a regular file: anything else was not made by a claim.
  const bool abandoned = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                         flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  close(descriptor);
  return abandoned;
}

}  // namespace os

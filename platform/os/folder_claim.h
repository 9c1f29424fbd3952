#pragma once

#include "os/path.h"

namespace os {

// Shows that a live process owns a folder: a file in it that the process keeps locked. The system
// lets go of the lock however the process ends, even when it is killed outright, so that another
// process can tell a folder whose owner is gone. A child made by fork holds the claim too, until it
// ends or starts another program.
class FolderClaim {
 public:
  FolderClaim() = default;
  // Claims a folder that the caller has just made and no one else knows yet. The claim is empty
  // where the file system has no locks, and the folder then never counts as abandoned.
  static FolderClaim stake(PathView folder);

  FolderClaim(FolderClaim&& other) noexcept;
  FolderClaim& operator=(FolderClaim&& other) noexcept;
  // Lets go. The file stays, so the folder now counts as abandoned.
  ~FolderClaim();

  // True only for a folder that was claimed and whose owner has let go since. A folder that was
  // never claimed, as by an older program, one whose claim is no regular file, and one whose claim
  // cannot be tested, are not. Never blocks.
  static bool isAbandoned(PathView folder);

 private:
  int descriptor_ = -1;
};

}  // namespace os

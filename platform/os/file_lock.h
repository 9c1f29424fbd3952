#pragma once

#include "os/path.h"

namespace os {

// An exclusive advisory lock, held on a lock file for the object's lifetime. Holders wait for each
// other whether they are in one process or in several; a process that ends lets go of its lock.
// Only those who take this lock on the same lock file are kept out: the file is neither read nor
// written. It is created when missing and stays, so that everyone always locks the same file.
class FileLock {
 public:
  // Waits until no one else holds the lock. On a file system without locks it is held at once.
  explicit FileLock(PathView lockFile);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // False when the lock file can be neither opened nor created.
  bool isHeld() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace os

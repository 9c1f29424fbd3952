#include "os/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "os/hooks.h"

namespace os {
namespace {

constexpr mode_t kAnyone = 0666;

// Waits for the lock. Only a file system that has no locks refuses one.
void waitForLock(int descriptor) {
  while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
  }
}

}  // namespace

FileLock::FileLock(PathView lockFile) {
  if (isMadeToFail(FileOperation::Lock, lockFile)) return;
  const int descriptor =
      open(toSystemPath(lockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kAnyone);
  if (descriptor < 0) return;
  waitForLock(descriptor);
  descriptor_ = descriptor;
}

FileLock::~FileLock() {
  // Closing the last descriptor of the open file lets go of the lock.
  if (isHeld()) ::close(std::exchange(descriptor_, -1));
}

}  // namespace os

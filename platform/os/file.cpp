/*
 * Wraps a system descriptor and settles at opening who may share the file. The constructor opens
 * without emptying, then settleAccess checks the kind of file and its locks, and a refusal closes
 * the descriptor again. Reads and writes go through transfer, which carries on after partial moves
 * and interrupted calls.
 */
#include "os/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "os/hooks.h"

namespace os {
namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kAnyone = 0666;

int openFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::Update:
      return O_RDWR;
    case OpenMode::Create:
      // O_TRUNC is left out on purpose: a file that a reader has locked would lose its bytes
      // before the lock is noticed. settleAccess empties it after that check.
      return O_RDWR | O_CREAT;
    case OpenMode::CreateNew:
      return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::Append:
      return O_WRONLY | O_CREAT | O_APPEND;
    default:
      return O_RDONLY;
  }
}

// Repeats `step(bytes done)` until `size` bytes are moved or it moves none.
template <class Step>
std::optional<size_t> transfer(size_t size, Step step) {
  // For 10 bytes, moves of 4 and 6 give 10, and an end of file after the 4 gives 4. An error gives
  // nothing, even when some bytes were already moved.
  size_t done = 0;
  while (done < size) {
    const ssize_t moved = step(done);
    if (moved == 0) break;
    if (moved > 0) {
      done += moved;
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
  return done;
}

// A file system without locks denies nothing.
bool isLockedByAnother(int descriptor) {
  // Only an exclusive try collides with the shared lock of ReadDenyingWrite. It is released at
  // once, so writers do not shut each other out.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK;
  flock(descriptor, LOCK_UN);
  return false;
}

}  // namespace

File::File(PathView path, OpenMode mode) : path_(path) {
  const int flags = openFlags(mode);
  if (isMadeToFail(flags & O_CREAT ? FileOperation::Create : FileOperation::Open, path)) return;
  writable_ = flags != O_RDONLY;
  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  descriptor_ = open(toSystemPath(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK,
                     mode == OpenMode::CreateNew ? kOwnerOnly : kAnyone);
  if (isOpen() && !settleAccess(mode)) ::close(std::exchange(descriptor_, -1));
}

bool File::settleAccess(OpenMode mode) {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) return false;
  // A character device such as /dev/null is accepted here, without locking or emptying.
  if (!S_ISREG(status.st_mode)) return S_ISCHR(status.st_mode);
  if (mode == OpenMode::ReadDenyingWrite) {
    // The shared lock is kept until the file is closed, and several such readers can hold it
    // together.
    return flock(descriptor_, LOCK_SH | LOCK_NB) == 0 || errno != EWOULDBLOCK;
  }
  if (writable_ && isLockedByAnother(descriptor_)) return false;
  return mode != OpenMode::Create || ftruncate(descriptor_, 0) == 0;
}

// The members' defaults are set first, so the assignment finds no descriptor to close.
File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this == &other) return *this;
  if (isOpen()) ::close(descriptor_);
  descriptor_ = std::exchange(other.descriptor_, -1);
  writable_ = other.writable_;
  path_ = std::move(other.path_);
  return *this;
}

File::~File() {
  if (isOpen()) ::close(descriptor_);
}

std::optional<size_t> File::read(void* buffer, size_t size) {
  if (!isOpen() || isMadeToFail(FileOperation::Read, path_)) return std::nullopt;
  return transfer(size, [&](size_t done) {
    return ::read(descriptor_, static_cast<char*>(buffer) + done, size - done);
  });
}

std::optional<size_t> File::readAt(uint64_t offset, void* buffer, size_t size) const {
  if (!isOpen() || isMadeToFail(FileOperation::Read, path_)) return std::nullopt;
  return transfer(size, [&](size_t done) {
    return pread(descriptor_, static_cast<char*>(buffer) + done, size - done, offset + done);
  });
}

bool File::write(const void* bytes, size_t size) {
  if (!isOpen() || isMadeToFail(FileOperation::Write, path_)) return false;
  // An empty optional equals no size, so an error and a short write both answer false.
  return size == transfer(size, [&](size_t done) {
           return ::write(descriptor_, static_cast<const char*>(bytes) + done, size - done);
         });
}

bool File::writeAt(uint64_t offset, const void* bytes, size_t size) {
  if (!isOpen() || isMadeToFail(FileOperation::Write, path_)) return false;
  return size == transfer(size, [&](size_t done) {
           return pwrite(descriptor_, static_cast<const char*>(bytes) + done, size - done,
                         offset + done);
         });
}

std::optional<uint64_t> File::seek(int64_t offset, SeekOrigin origin) {
  // In the order of SeekOrigin, whose values index this array.
  constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  const off_t position = lseek(descriptor_, offset, kWhence[static_cast<int>(origin)]);
  if (position < 0) return std::nullopt;
  return position;
}

std::optional<uint64_t> File::size() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) return std::nullopt;
  return status.st_size;
}

bool File::sync() { return !isMadeToFail(FileOperation::Sync, path_) && fsync(descriptor_) == 0; }

bool File::close() {
  if (!isOpen()) return false;
  // The descriptor is forgotten before the result is known, so a failed close is not tried again
  // on a number that the system may have reused.
  const bool closed = ::close(std::exchange(descriptor_, -1)) == 0;
  return closed && !(writable_ && isMadeToFail(FileOperation::Close, path_));
}

}  // namespace os

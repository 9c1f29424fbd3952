#include "host/internet_proxy.h"

#include <optional>

#include "host/percent_coding.h"
#include "os/file.h"
#include "os/file_system.h"
#include "os/path.h"
#include "os/replace.h"
#include "os/temporary.h"
#include "os/text.h"

namespace {

constexpr std::u16string_view kScheme = u"file://";

// The place that an address stands for; empty when it names another machine.
os::Path placeOf(std::u16string_view address) {
  constexpr std::u16string_view kThisMachine = u"localhost";
  address.remove_prefix(kScheme.size());
  if (address.starts_with(kThisMachine)) address.remove_prefix(kThisMachine.size());
  if (address.empty() || !os::isSeparator(address.front())) return {};
  return os::absolutePath(os::toUtf16(host::percentDecode(os::toUtf8(address))));
}

}  // namespace

// One remote file with its local copy, which lies in a private folder of its own.
class CProxyInet::RemoteFile {
 public:
  // The copy has the remote file's name, all that follows its last "/".
  explicit RemoteFile(os::Path place)
      : place_(std::move(place)), folder_(os::createTemporaryFolder(u"remote")) {
    const os::PathView name = os::systemFileNameOf(place_);
    if (!folder_.empty() && !name.empty()) local_ = os::joinPath(folder_, name);
  }

  ~RemoteFile() {
    unlock();
    os::removeFile(local_);
    os::removeFolder(folder_);
  }

  // Empty, which names no file, when there can be no copy.
  const os::Path& local() const { return local_; }

  // Copies only when the remote file has changed since the last transfer.
  bool download() {
    const auto remote = os::fileInfo(place_);
    if (remote != transferred_ || !os::exists(local_)) {
      transferred_.reset();
      os::removeFile(local_);
      // A package names its drawings, and the copy of a device would never end.
      if (!os::isFile(place_) || local_.empty() || !os::copyFile(place_, local_)) return false;
      transferred_ = remote;
    }
    return remote && os::setReadOnly(local_, remote->isReadOnly || isLockedByAnother());
  }

  bool upload(const os::Path& source) {
    // After a failure the local copy must not pass for the remote file.
    transferred_.reset();
    if (place_.empty() || isLockedByAnother() || !os::copyFile(source, place_)) return false;
    if (source == local_) transferred_ = os::fileInfo(place_);
    return true;
  }

  // The lock is held on the lock file, so one that a crash has left behind locks nothing.
  bool lock() {
    if (!lock_.isOpen() && os::File(lockFile(), os::OpenMode::Append).isOpen()) {
      lock_ = os::File(lockFile(), os::OpenMode::ReadDenyingWrite);
    }
    return lock_.isOpen();
  }

  void unlock() {
    // A file of that name with something in it is somebody's data.
    if (lock_.isOpen() && lock_.size() == 0u) os::removeFile(lockFile());
    lock_ = {};
  }

 private:
  os::Path lockFile() const { return place_ + u".lock"; }

  bool isLockedByAnother() const {
    return !lock_.isOpen() && os::exists(lockFile()) &&
           !os::File(lockFile(), os::OpenMode::Update).isOpen();
  }

  os::Path place_;
  os::Path folder_;
  os::Path local_;
  std::optional<os::FileInfo> transferred_;
  os::File lock_;
};

CProxyInet::CProxyInet() = default;
CProxyInet::~CProxyInet() = default;

CProxyInet::RemoteFile* CProxyInet::remoteFile(const std::u16string& address) {
  if (!host::isWebAddress(address)) return nullptr;
  const os::Path place = placeOf(address);
  auto& file = files_[place];
  if (!file) file = std::make_unique<RemoteFile>(place);
  return file.get();
}

CProxyInet::RemoteFile* CProxyInet::originOf(const std::u16string& local) const {
  for (const auto& [place, file] : files_) {
    if (!local.empty() && file->local() == local) return file.get();
  }
  return nullptr;
}

bool CProxyInet::IsRemoteFile(const std::u16string& path, std::u16string& local) {
  RemoteFile* file = remoteFile(path);
  if (!file) return false;
  file->download();
  local = file->local();
  return true;
}

bool CProxyInet::TransferFile(const std::u16string& address, std::u16string& local,
                              Transfer direction) {
  RemoteFile* file = remoteFile(address);
  if (!file) return false;
  if (direction == Transfer::Upload) return file->upload(local);
  if (!file->download()) return false;
  local = file->local();
  return true;
}

bool CProxyInet::lock(const std::u16string& local) {
  RemoteFile* file = originOf(local);
  return file && file->lock();
}

void CProxyInet::unlock(const std::u16string& local) {
  if (RemoteFile* file = originOf(local)) file->unlock();
}

namespace host {

bool isWebAddress(std::u16string_view path) {
  return os::equalsIgnoreCase(path.substr(0, kScheme.size()), kScheme);
}

std::u16string localPath(const std::u16string& path) {
  std::u16string local;
  return isWebAddress(path) && CProxyInet::GetProxyInet()->IsRemoteFile(path, local) ? local : path;
}

std::u16string wholePath(const std::u16string& path) {
  return path.empty() || isWebAddress(path) ? path : os::absolutePath(path);
}

}  // namespace host

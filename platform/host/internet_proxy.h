#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

// Gives access to remote files through local copies. A remote file is named by a "file://"
// address and transferred by copying.
class CProxyInet {
 public:
  enum class Transfer { Download = 2, Upload = 4 };

  CProxyInet();
  ~CProxyInet();
  static CProxyInet* GetProxyInet();

  // True for an address, and `local` is then the name of its local copy, which has the same file
  // name. The copy is brought up to date first: it is missing when the remote file is, and
  // read-only when the remote file is read-only or locked by somebody else.
  bool IsRemoteFile(const std::u16string& path, std::u16string& local);

  // Download: fetches the file and sets `local` to its copy. Upload: puts the bytes of `local` in
  // the place of the remote file, wholly or not at all; `local` stays. False on failure.
  bool TransferFile(const std::u16string& address, std::u16string& local, Transfer direction);

  // Takes and gives back the lock on the remote file of a local copy. Locks end with the session.
  bool lock(const std::u16string& local);
  void unlock(const std::u16string& local);

 private:
  class RemoteFile;
  RemoteFile* remoteFile(const std::u16string& address);
  RemoteFile* originOf(const std::u16string& local) const;

  std::map<std::u16string, std::unique_ptr<RemoteFile>> files_;
};

namespace host {

bool isWebAddress(std::u16string_view path);

// The name under which a file can be opened: the local copy for an address, else the path itself.
std::u16string localPath(const std::u16string& path);

// The name that keeps naming the same file from any working folder: an address as it stands, any
// other path from the root, with "." and ".." taken as the system takes them and links kept.
std::u16string wholePath(const std::u16string& path);

}  // namespace host

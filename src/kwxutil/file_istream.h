#pragma once

#include "kwxutil/string.h"
#include "os/file.h"
#include "os/stream.h"

namespace KWXUtil {

// A stream over a file. Writes are not buffered: S_OK means that every byte reached the system.
class FileIStream final : public IStream {
 public:
  // Any mode but `kRead` creates or empties the file, for reading and writing.
  static constexpr int kRead = 1;
  static constexpr int kCreate = 2;

  // A stream with one reference, which the caller ends with `Release`. A file that cannot be opened
  // still gives a stream: its every access answers E_FAIL.
  static FileIStream* create(const String& path, int mode);

  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override;
  HRESULT Write(const void* bytes, uint32_t size, uint32_t* written) override;
  HRESULT Seek(int64_t offset, os::SeekOrigin origin, uint64_t* position) override;

 private:
  FileIStream(os::PathView path, os::OpenMode mode) : file_(path, mode) {}
  ~FileIStream() override = default;

  os::File file_;
};

}  // namespace KWXUtil

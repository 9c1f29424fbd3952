#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "kwxarchive/zip/format.h"
#include "os/stream.h"

namespace KWXReader {

class CFileDecompressor;
class KwxReader;

// The reader's record of an entry that has been opened as a stream.
struct ArchiveFileInfo {
  KWXZip::ZipEntryInfo info;
  std::weak_ptr<CFileDecompressor> decompressor;  // shared by the streams that are alive
};

// The stream over one archive entry. It only reads, forward from the first byte.
//
// The streams of one entry share its decompressor, and so its window of the two blocks inflated
// last. Streams that read in turn at about the same place cost one inflation between them. A
// stream that lags more than two blocks behind another inflates the entry again from its first
// byte on every read, up to its own place: reading a large entry that way takes hundreds of times
// as long as reading it once (a 40 MB entry read by two streams side by side takes a fraction of a
// second, and many seconds to most of a minute with one of them 128 KiB behind). Read one stream
// to its end before the next, or keep them within the window.
class CChildStream final : public IStream {
 public:
  // A stream with one reference, to be released before `reader` is destroyed.
  static CChildStream* create(ArchiveFileInfo& record, KwxReader& reader);

  // Fails with the codes of `CFileDecompressor::readAt`.
  HRESULT Read(void* buffer, uint32_t size, uint32_t* read) override;

  // The memory that the entry's decompressor holds for its bytes.
  size_t heldBytes() const;

 private:
  explicit CChildStream(std::shared_ptr<CFileDecompressor> decompressor);
  ~CChildStream() override = default;

  std::shared_ptr<CFileDecompressor> decompressor_;
  uint32_t offset_ = 0;
};

}  // namespace KWXReader

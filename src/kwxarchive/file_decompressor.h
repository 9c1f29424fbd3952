#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "kwxarchive/inflater.h"
#include "kwxarchive/zip/crypt.h"
#include "kwxarchive/zip/format.h"

namespace KWXReader {

class KwxReader;

// Decrypts and inflates one entry for all of its streams, and keeps what it has produced.
//
// An entry's last bytes are handed out only when its size and CRC have proved right, so whoever
// reads to the end without a failure holds the true bytes. A failure repeats on every later read.
class CFileDecompressor {
 public:
  // Both must outlive the decompressor.
  CFileDecompressor(KwxReader& reader, const KWXZip::ZipEntryInfo& entry);

  // Copies up to `count` bytes from `offset`, which is not beyond those delivered so far. Success
  // with no bytes is the end of the entry. A failure is E_FAIL for stored bytes beyond the end of
  // the file, else a `KwxResult` code: `BadPassword` for an encrypted entry that does not inflate.
  [[nodiscard]] KWX::KwxResult readAt(void* destination, uint32_t offset, uint32_t count,
                                      uint32_t& read);

 private:
  struct Free {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };

  bool encrypted() const { return (entry_.flag & KWXZip::kFlagEncrypted) != 0; }
  KWX::KwxResult unlessEncrypted(KWX::KwxResult failure) const;

  KWX::KwxResult decompressMore();
  KWX::KwxResult start();
  KWX::KwxResult readEncryptionHeader();
  bool growBuffer();
  KWX::KwxResult inflateInto(std::span<uint8_t>& room);
  bool refillInput();

  KwxReader& reader_;
  const KWXZip::ZipEntryInfo& entry_;
  KWX::KwxResult failure_;

  std::unique_ptr<Inflater> inflater_;  // only while the entry is being inflated
  KWXZip::ZipCryptKeys keys_;
  uint32_t consumed_ = 0;  // stored bytes, the encryption header included
  std::vector<uint8_t> input_;
  std::span<uint8_t> unread_;

  // Grown with realloc, which moves a large block without copying it.
  std::unique_ptr<uint8_t[], Free> buffer_;
  uint32_t capacity_ = 0;
  uint32_t filled_ = 0;
  uint32_t crc_ = 0;
};

}  // namespace KWXReader

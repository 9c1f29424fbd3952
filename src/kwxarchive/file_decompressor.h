#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "kwxarchive/inflater.h"
#include "kwxarchive/zip/crypt.h"
#include "kwxarchive/zip/format.h"

namespace KWXReader {

class KwxReader;

// Decrypts and inflates one entry for all of its streams, through a window of its latest bytes.
//
// The window holds the last two blocks inflated, so streams that read at about the same pace share
// one inflation, and an entry of up to two blocks is inflated only once. A read behind the window
// inflates the entry again from its first byte. So the memory that reading takes does not grow
// with the entry. Each time an entry's last bytes are produced they are handed out only when its
// size and CRC have proved right, so whoever reads to the end without a failure holds the true
// bytes. A failure repeats on every later read that reaches its place.
class CFileDecompressor {
 public:
  // Both must outlive the decompressor.
  CFileDecompressor(KwxReader& reader, const KWXZip::ZipEntryInfo& entry);

  // Copies up to `count` bytes from `offset`, which is not beyond the entry's size. Success with
  // no bytes is the end of the entry. A failure is E_FAIL for stored bytes beyond the end of the
  // file, else a `KwxResult` code: `BadPassword` for an encrypted entry that does not inflate, and
  // `NotDeflated` or `OtherEncryption`, whatever the password, for data in a form not read.
  [[nodiscard]] KWX::KwxResult readAt(void* destination, uint32_t offset, uint32_t count,
                                      uint32_t& read);

  // The memory that holds the entry's bytes, stored or inflated. It does not grow with the entry.
  size_t heldBytes() const;

 private:
  // Inflated bytes from `start` on.
  struct Block {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t start = 0;
    uint32_t size = 0;

    uint32_t end() const { return start + size; }
  };

  bool encrypted() const { return (entry_.flag & KWXZip::kFlagEncrypted) != 0; }
  KWX::KwxResult unlessEncrypted(KWX::KwxResult failure) const;
  bool failsAt(uint32_t position) const { return failure_.failed() && failedAt_ == position; }

  KWX::KwxResult produceUpTo(uint32_t offset);
  void restart();
  KWX::KwxResult decompressMore();
  KWX::KwxResult start();
  KWX::KwxResult readEncryptionHeader();
  KWX::KwxResult makeRoom();
  KWX::KwxResult inflateInto(std::span<uint8_t>& room);
  bool refillInput();
  uint32_t copyOut(uint8_t* destination, uint32_t offset, uint32_t count) const;

  KwxReader& reader_;
  const KWXZip::ZipEntryInfo& entry_;
  KWX::KwxResult failure_;
  uint32_t failedAt_ = 0;  // the place where `failure_` stopped the bytes

  std::unique_ptr<Inflater> inflater_;  // only while the entry is being inflated
  KWXZip::ZipCryptKeys keys_;
  uint32_t consumed_ = 0;  // stored bytes, the encryption header included
  std::vector<uint8_t> input_;
  std::span<uint8_t> unread_;

  // The window: `previous_` ends where `current_` starts, which ends at the bytes produced so far.
  uint32_t blockSize_;
  Block previous_;
  Block current_;
  uint32_t crc_ = 0;  // of the bytes produced so far
};

}  // namespace KWXReader

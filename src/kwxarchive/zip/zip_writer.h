#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kwxarchive/zip/crypt.h"
#include "kwxarchive/zip/format.h"
#include "os/file.h"

struct z_stream_s;

namespace KWXZip {

// Writes a zip archive of deflated entries, front to back. Not locked.
//
// The file is an archive only after `close`. An entry that failed is left out of the directory,
// and `close` repeats the first such failure. Offsets count from the first byte of the file.
class ZipWriter {
 public:
  struct Entry {
    uint64_t headerOffset = 0;
    uint64_t dataOffset = 0;
    uint64_t storedSize = 0;  // includes the encryption header
    uint64_t uncompressedSize = 0;
    uint32_t crc = 0;
  };

  // Creates the file, with the package header from kFirstPackageVersion on. Null on failure.
  static std::unique_ptr<ZipWriter> open(std::u16string_view path, int32_t version);
  ~ZipWriter();

  // Closes the open entry first. An empty name becomes "-"; an empty password means no encryption.
  // kBadArgument for an entry that could not be found again: a name above kMaxNameLength, or more
  // entries than the end record can count.
  int32_t openEntry(std::string_view name, std::string_view password);
  int32_t writeEntry(std::span<const uint8_t> bytes);
  // In place of `writeEntry`: gives the entry all of its content, which is taken on trust.
  int32_t writeDeflated(DeflatedContent content);
  int32_t closeEntry();
  [[nodiscard]] int32_t close();

  // The entry opened last; its sizes are final after `closeEntry`.
  const Entry& entry() const { return entry_; }

  // Reads back bytes of closed entries; false when they are not all there.
  bool readAt(uint64_t offset, std::span<uint8_t> bytes) const;

 private:
  explicit ZipWriter(os::File file);

  int32_t resetDeflater();
  void deflateInput(int flushMode);
  void store(std::span<uint8_t> deflated);
  void patchLocalHeader();
  void appendEntryFields(std::vector<uint8_t>& record) const;
  void appendCrcAndSizes(std::vector<uint8_t>& record) const;
  void appendCentralRecord();
  void writeDirectory();
  void flush();
  void fail(int32_t status);
  uint64_t position() const { return flushed_ + pending_.size(); }

  os::File file_;
  uint64_t flushed_ = 0;
  std::vector<uint8_t> pending_;  // belongs at `flushed_`
  std::vector<uint8_t> directory_;
  uint32_t entryCount_ = 0;
  int32_t firstFailure_ = kOk;
  std::unique_ptr<z_stream_s> deflater_;  // made for the first entry, reused for the others
  std::vector<uint8_t> deflated_;

  bool entryOpen_ = false;
  bool entryComplete_ = false;  // its deflate stream has ended
  int32_t entryStatus_ = kOk;
  Entry entry_;
  std::string name_;
  uint32_t dosDateTime_ = 0;
  std::optional<ZipCryptKeys> keys_;
};

}  // namespace KWXZip

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kwxarchive/zip/format.h"
#include "os/file.h"

namespace KWXZip {

// Reads the directory of a zip archive and finds its entries by name. Not locked.
//
// The archive may be preceded by other bytes. A damaged central record ends the directory: the
// entries before it stay usable, and a walk or a failed lookup reports the damage.
class ZipReader {
 public:
  // Null when the file cannot be opened or holds no single-disk archive, and then `failure` tells
  // kTooLarge for an archive that counts more entries or bytes than its end record can, and
  // kFileError otherwise. The first entry is current.
  static std::unique_ptr<ZipReader> open(std::u16string_view path, int32_t& failure);
  static std::unique_ptr<ZipReader> open(std::u16string_view path) {
    int32_t failure = kOk;
    return open(path, failure);
  }

  // kEndOfList when there is no such entry, or the code of a damaged record.
  int32_t goToFirstEntry();
  int32_t goToNextEntry();

  // Makes the last entry with the lookup key of `name` current. On failure nothing changes.
  // Names above kMaxNameLength are refused with kBadArgument.
  int32_t locateEntry(std::string_view name);

  // The current entry's name as stored; empty when there is none. Lives as long as the reader.
  std::string_view entryName() const;
  // kMalformed also for an entry that reaches into the next, so no bytes belong to two entries.
  int32_t readEntryInfo(ZipEntryInfo& info) const;

  // Fills `bytes` from that offset of the file; false when they are not all there.
  bool readAt(uint64_t offset, std::span<uint8_t> bytes) const;
  uint64_t fileSize() const { return fileSize_; }

 private:
  struct Entry {
    std::string name;
    ZipEntryInfo info;  // without its data offset, which only the local header can tell
    std::optional<uint32_t> nextHeaderOffset;
  };

  ZipReader(os::File file, uint64_t fileSize);

  int32_t readDirectory();
  void readCentralRecords(std::span<const uint8_t> records, size_t count);
  void findNeighbours();
  int32_t currentStatus() const;

  os::File file_;
  uint64_t fileSize_;
  uint64_t bytesBeforeArchive_ = 0;
  std::vector<Entry> entries_;
  int32_t endStatus_ = kEndOfList;  // what comes after the last sound record
  std::unordered_map<std::string, size_t> index_;
  size_t current_ = 0;

  // Small entries are mostly read in order, so one system call fetches several.
  mutable std::vector<uint8_t> window_;
  mutable uint64_t windowOffset_ = 0;
};

}  // namespace KWXZip

#include "kwxarchive/zip/zip_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace KWXZip {
namespace {

constexpr size_t kMaxCommentLength = 0xFFFF;
constexpr size_t kSignatureSize = 4;
constexpr size_t kLocalNameLengthOffset = 26;
constexpr size_t kWindowSize = 16 * 1024;

// Takes little-endian fields off the front of some bytes; the caller has checked their number.
class Fields {
 public:
  explicit Fields(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint32_t u16() {
    const auto field = take(2);
    return static_cast<uint32_t>(field[0] | field[1] << 8);
  }
  uint32_t u32() {
    const uint32_t low = u16();
    return low | u16() << 16;
  }
  uint64_t u64() {
    const uint64_t low = u32();
    return low | uint64_t{u32()} << 32;
  }
  std::span<const uint8_t> take(size_t count) {
    const auto taken = bytes_.first(count);
    bytes_ = bytes_.subspan(count);
    return taken;
  }
  size_t left() const { return bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
};

struct EndRecord {
  uint64_t position;
  uint64_t entryCount;
  uint64_t directorySize;
  uint64_t directoryOffset;
  uint64_t directoryEnd;  // The position of the end record, or of the zip64 end record.

  // A field at its largest stands for a larger value that only the zip64 records hold.
  bool saturated() const {
    return entryCount == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF;
  }
};

// The position of the last signature that has room for a record: the record's own fields may look
// like one.
std::optional<size_t> findEndSignature(std::span<const uint8_t> tail) {
  for (size_t end = tail.size(); end >= kEndRecordSize; --end) {
    const size_t start = end - kEndRecordSize;
    if (Fields(tail.subspan(start)).u32() == kEndRecordSignature) return start;
  }
  return std::nullopt;
}

std::optional<EndRecord> readEndRecord(const ZipReader& archive) {
  std::vector<uint8_t> tail(
      std::min<uint64_t>(archive.fileSize(), kEndRecordSize + kMaxCommentLength));
  const uint64_t tailOffset = archive.fileSize() - tail.size();
  if (!archive.readAt(tailOffset, tail)) return std::nullopt;
  const auto start = findEndSignature(tail);
  if (!start || tailOffset + *start == 0) return std::nullopt;

  Fields fields(tail);
  fields.take(*start + kSignatureSize);
  const uint32_t disk = fields.u16();
  const uint32_t directoryDisk = fields.u16();
  const uint32_t entriesOnDisk = fields.u16();
  const EndRecord record{.position = tailOffset + *start,
                         .entryCount = fields.u16(),
                         .directorySize = fields.u32(),
                         .directoryOffset = fields.u32(),
                         .directoryEnd = tailOffset + *start};
  if (disk != 0 || directoryDisk != 0 || entriesOnDisk != record.entryCount) return std::nullopt;
  return record;
}

// Where the zip64 locator stands before an end record whose fields stand at their largest, those
// fields hold stand-ins, and the zip64 end record before the locator holds the true counts. Other
// tools write one also when the counts fit, such as for exactly 65,535 entries: then its counts
// are taken, and the directory ends where it begins. kFileError when they name another disk or a
// directory that the file cannot hold; kTooLarge when they are beyond what the end record's fields
// hold, or when that record is not found.
int32_t takeZip64Counts(const ZipReader& archive, EndRecord& end) {
  std::array<uint8_t, kZip64LocatorSize> locator;
  if (!end.saturated() || end.position < kZip64LocatorSize ||
      !archive.readAt(end.position - kZip64LocatorSize, locator)) {
    return kOk;
  }
  Fields locatorFields(locator);
  if (locatorFields.u32() != kZip64LocatorSignature) return kOk;
  const uint32_t recordDisk = locatorFields.u32();
  locatorFields.take(sizeof(uint64_t));  // The record's offset: the record stands before it.
  if (recordDisk != 0 || locatorFields.u32() > 1) return kFileError;
  std::array<uint8_t, kZip64EndRecordSize> record;
  const uint64_t before = kZip64LocatorSize + kZip64EndRecordSize;
  if (end.position < before || !archive.readAt(end.position - before, record)) return kTooLarge;
  Fields fields(record);
  constexpr size_t kDisksOffset = 16;  // After the signature, the record's size and two versions.
  if (fields.u32() != kZip64EndRecordSignature) return kTooLarge;
  fields.take(kDisksOffset - kSignatureSize);
  const uint32_t disk = fields.u32();
  const uint32_t directoryDisk = fields.u32();
  const uint64_t entriesOnDisk = fields.u64();
  const EndRecord counted{.position = end.position,
                          .entryCount = fields.u64(),
                          .directorySize = fields.u64(),
                          .directoryOffset = fields.u64(),
                          .directoryEnd = end.position - before};
  // Counts that name other disks, or a directory that the file cannot hold, are damage whatever
  // their size.
  if (disk != 0 || directoryDisk != 0 || entriesOnDisk != counted.entryCount ||
      counted.directorySize > counted.directoryEnd ||
      counted.directoryOffset > counted.directoryEnd - counted.directorySize) {
    return kFileError;
  }
  if (counted.entryCount > 0xFFFF || counted.directorySize > 0xFFFFFFFF ||
      counted.directoryOffset > 0xFFFFFFFF) {
    return kTooLarge;
  }
  end = counted;
  return kOk;
}

int32_t parseCentralRecord(Fields& fields, ZipEntryInfo& info, std::string& name) {
  if (fields.left() < kSignatureSize) return kFileError;
  if (fields.u32() != kCentralRecordSignature) return kMalformed;
  if (fields.left() < kCentralRecordSize - kSignatureSize) return kFileError;
  info.versionMadeBy = fields.u16();
  info.versionNeeded = fields.u16();
  info.flag = fields.u16();
  info.method = fields.u16();
  info.dosDateTime = fields.u32();
  info.crc = fields.u32();
  info.compressedSize = fields.u32();
  info.uncompressedSize = fields.u32();
  info.nameLength = fields.u16();
  info.extraLength = fields.u16();
  info.commentLength = fields.u16();
  info.diskNumberStart = fields.u16();
  info.internalAttributes = fields.u16();
  info.externalAttributes = fields.u32();
  info.localHeaderOffset = fields.u32();
  info.dateTime = ZipDateTime::fromDos(info.dosDateTime);

  if (fields.left() < info.nameLength + info.extraLength + info.commentLength) return kFileError;
  const auto nameBytes = fields.take(info.nameLength);
  name.assign(nameBytes.begin(), nameBytes.end());
  fields.take(info.extraLength + info.commentLength);
  return kOk;
}

}  // namespace

ZipReader::ZipReader(os::File file, uint64_t fileSize)
    : file_(std::move(file)), fileSize_(fileSize) {}

std::unique_ptr<ZipReader> ZipReader::open(std::u16string_view path, int32_t& failure) {
  failure = kFileError;
  os::File file(path, os::OpenMode::Read);
  const auto size = file.size();
  if (!size) return nullptr;
  std::unique_ptr<ZipReader> reader(new ZipReader(std::move(file), *size));
  failure = reader->readDirectory();
  return failure == kOk ? std::move(reader) : nullptr;
}

int32_t ZipReader::readDirectory() {
  auto end = readEndRecord(*this);
  if (!end) return kFileError;
  if (const int32_t counted = takeZip64Counts(*this, *end); counted != kOk) return counted;
  if (end->directoryEnd < end->directoryOffset + end->directorySize) return kFileError;
  const uint64_t start = end->directoryEnd - end->directorySize;
  bytesBeforeArchive_ = start - end->directoryOffset;

  // The end record is read along, so that a count which is too high meets a wrong signature.
  std::vector<uint8_t> records(end->directorySize + kEndRecordSize);
  if (!readAt(start, records)) return kFileError;
  readCentralRecords(records, end->entryCount);
  findNeighbours();
  return kOk;
}

void ZipReader::readCentralRecords(std::span<const uint8_t> records, size_t count) {
  entries_.reserve(std::min(count, records.size() / kCentralRecordSize));
  index_.reserve(entries_.capacity());
  Fields fields(records);
  while (entries_.size() < count) {
    Entry entry;
    if (const int32_t status = parseCentralRecord(fields, entry.info, entry.name); status != kOk) {
      endStatus_ = status;
      return;
    }
    if (entry.name.size() <= kMaxNameLength) index_[lookupKey(entry.name)] = entries_.size();
    entries_.push_back(std::move(entry));
  }
}

// Of several records with one offset, the last keeps the bytes.
void ZipReader::findNeighbours() {
  std::vector<std::pair<uint32_t, size_t>> byOffset;
  for (size_t i = 0; i < entries_.size(); ++i) {
    byOffset.emplace_back(entries_[i].info.localHeaderOffset, i);
  }
  std::ranges::sort(byOffset);
  for (size_t i = 1; i < byOffset.size(); ++i) {
    entries_[byOffset[i - 1].second].nextHeaderOffset = byOffset[i].first;
  }
}

int32_t ZipReader::currentStatus() const { return current_ < entries_.size() ? kOk : endStatus_; }

int32_t ZipReader::goToFirstEntry() {
  current_ = 0;
  return currentStatus();
}

int32_t ZipReader::goToNextEntry() {
  if (currentStatus() != kOk) return kEndOfList;
  if (current_ + 1 == entries_.size() && endStatus_ == kEndOfList) return kEndOfList;
  ++current_;
  return currentStatus();
}

int32_t ZipReader::locateEntry(std::string_view name) {
  if (name.size() > kMaxNameLength) return kBadArgument;
  const auto found = index_.find(lookupKey(name));
  if (found == index_.end()) return endStatus_;
  current_ = found->second;
  return kOk;
}

std::string_view ZipReader::entryName() const {
  return currentStatus() == kOk ? entries_[current_].name : std::string_view();
}

int32_t ZipReader::readEntryInfo(ZipEntryInfo& info) const {
  if (const int32_t status = currentStatus(); status != kOk) return status;
  const ZipEntryInfo& central = entries_[current_].info;

  // Other tools give the local header a longer extra field than the central record.
  const uint64_t headerOffset = bytesBeforeArchive_ + central.localHeaderOffset;
  std::array<uint8_t, kLocalHeaderSize> header;
  if (!readAt(headerOffset, header)) return kFileError;
  Fields fields(header);
  if (fields.u32() != kLocalHeaderSignature) return kMalformed;
  fields.take(kLocalNameLengthOffset - kSignatureSize);
  const uint32_t nameLength = fields.u16();
  const uint32_t extraLength = fields.u16();

  info = central;
  info.dataOffset = headerOffset + kLocalHeaderSize + nameLength + extraLength;

  // Data that run past the end of the file are never read, and have a failure of their own.
  const uint64_t dataEnd = info.dataOffset + info.compressedSize;
  const auto& next = entries_[current_].nextHeaderOffset;
  return next && dataEnd > bytesBeforeArchive_ + *next && dataEnd <= fileSize_ ? kMalformed : kOk;
}

bool ZipReader::readAt(uint64_t offset, std::span<uint8_t> bytes) const {
  if (bytes.size() >= kWindowSize) {
    return file_.readAt(offset, bytes.data(), bytes.size()) == bytes.size();
  }
  if (offset < windowOffset_ || offset + bytes.size() > windowOffset_ + window_.size()) {
    window_.resize(kWindowSize);
    window_.resize(file_.readAt(offset, window_.data(), window_.size()).value_or(0));
    windowOffset_ = offset;
    if (window_.size() < bytes.size()) return false;
  }
  std::copy_n(window_.data() + (offset - windowOffset_), bytes.size(), bytes.data());
  return true;
}

}  // namespace KWXZip

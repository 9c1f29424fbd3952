#include "kwxarchive/zip/zip_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

#include "os/clock.h"

namespace KWXZip {
namespace {

constexpr uint16_t kZipVersion = 20;
constexpr uint32_t kArchiveAttribute = 0x20;
constexpr size_t kLocalCrcOffset = 14;
constexpr uint32_t kMaxEntryCount = 0xFFFF;
constexpr uint64_t kMaxSize = 0xFFFFFFFF;
constexpr int kMemoryLevel = 8;
constexpr size_t kBlockSize = 64 * 1024;

void append16(std::vector<uint8_t>& record, uint64_t value) {
  record.push_back(static_cast<uint8_t>(value));
  record.push_back(static_cast<uint8_t>(value >> 8));
}

void append32(std::vector<uint8_t>& record, uint64_t value) {
  append16(record, value);
  append16(record, value >> 16);
}

template <class Bytes>
void appendBytes(std::vector<uint8_t>& record, const Bytes& bytes) {
  record.insert(record.end(), bytes.begin(), bytes.end());
}

std::string packageHeader(int32_t version) {
  char text[32];
  std::snprintf(text, sizeof text, "(KWX V%02d.%02d)", version / 100, version % 100);
  return std::string(text, kPackageHeaderSize);
}

uint32_t currentDosDateTime() {
  const os::SystemTime now = os::toLocalTime(os::now());
  return ZipDateTime{.seconds = static_cast<uint32_t>(now.second),
                     .minutes = static_cast<uint32_t>(now.minute),
                     .hours = static_cast<uint32_t>(now.hour),
                     .day = static_cast<uint32_t>(now.day),
                     .month = static_cast<uint32_t>(now.month - 1),
                     .year = static_cast<uint32_t>(now.year)}
      .toDos();
}

}  // namespace

ZipWriter::ZipWriter(os::File file) : file_(std::move(file)), deflated_(kBlockSize) {}

ZipWriter::~ZipWriter() {
  if (deflater_) deflateEnd(deflater_.get());
}

std::unique_ptr<ZipWriter> ZipWriter::open(std::u16string_view path, int32_t version) {
  os::File file(path, os::OpenMode::Create);
  if (!file.isOpen()) return nullptr;
  std::unique_ptr<ZipWriter> writer(new ZipWriter(std::move(file)));
  if (version >= kFirstPackageVersion) appendBytes(writer->pending_, packageHeader(version));
  writer->flush();
  if (writer->firstFailure_ != kOk) return nullptr;
  return writer;
}

int32_t ZipWriter::openEntry(std::string_view name, std::string_view password) {
  if (entryOpen_) {
    if (const int32_t status = closeEntry(); status != kOk) return status;
  }
  if (!file_.isOpen() || name.size() > kMaxNameLength || entryCount_ == kMaxEntryCount) {
    return kBadArgument;
  }
  entryStatus_ = kOk;
  fail(position() > kMaxSize ? kFileError : resetDeflater());
  if (entryStatus_ != kOk) return entryStatus_;

  name_ = name.empty() ? "-" : name;
  dosDateTime_ = currentDosDateTime();
  keys_ = password.empty() ? std::nullopt : std::optional(initKeys(password));
  entry_ = {.headerOffset = position()};

  append32(pending_, kLocalHeaderSignature);
  appendEntryFields(pending_);
  appendBytes(pending_, name_);
  entry_.dataOffset = position();
  if (keys_) {
    // The CRC is not known yet, so the time serves as the check value.
    const auto header = makeEncryptionHeader(*keys_, dosDateTime_ << 16);
    if (!header) {
      fail(kFileError);
      return entryStatus_;
    }
    appendBytes(pending_, *header);
    entry_.storedSize = kEncryptionHeaderSize;
  }
  entryOpen_ = true;
  entryComplete_ = false;
  return kOk;
}

int32_t ZipWriter::writeEntry(std::span<const uint8_t> bytes) {
  if (!entryOpen_ || entryComplete_) return kBadArgument;
  entry_.uncompressedSize += bytes.size();
  if (entry_.uncompressedSize > kMaxSize) fail(kFileError);
  if (entryStatus_ != kOk || bytes.empty()) return entryStatus_;

  deflater_->next_in = const_cast<Bytef*>(bytes.data());
  deflater_->avail_in = static_cast<uInt>(bytes.size());
  entry_.crc = static_cast<uint32_t>(crc32(entry_.crc, bytes.data(), deflater_->avail_in));
  deflateInput(Z_NO_FLUSH);
  return entryStatus_;
}

int32_t ZipWriter::writeDeflated(DeflatedContent content) {
  if (!entryOpen_ || entryComplete_ || entry_.uncompressedSize != 0) return kBadArgument;
  entryComplete_ = true;
  entry_.uncompressedSize = content.uncompressedSize;
  entry_.crc = content.crc;
  // In blocks, so that a large entry is not held a second time among the pending bytes.
  for (std::span<uint8_t> rest = content.bytes; !rest.empty() && entryStatus_ == kOk;) {
    const size_t size = std::min(rest.size(), kBlockSize);
    store(rest.first(size));
    rest = rest.subspan(size);
  }
  return entryStatus_;
}

int32_t ZipWriter::closeEntry() {
  if (!entryOpen_) return kBadArgument;
  entryOpen_ = false;
  if (!entryComplete_) deflateInput(Z_FINISH);
  if (entry_.storedSize > kMaxSize) fail(kFileError);
  if (keys_) {
    append32(pending_, kDataDescriptorSignature);
    appendCrcAndSizes(pending_);
  }
  patchLocalHeader();
  flush();
  if (entryStatus_ == kOk) appendCentralRecord();
  return entryStatus_;
}

int32_t ZipWriter::close() {
  if (!file_.isOpen()) return kBadArgument;
  if (entryOpen_) closeEntry();
  writeDirectory();
  if (!file_.close()) fail(kFileError);
  return firstFailure_;
}

bool ZipWriter::readAt(uint64_t offset, std::span<uint8_t> bytes) const {
  return file_.readAt(offset, bytes.data(), bytes.size()) == bytes.size();
}

int32_t ZipWriter::resetDeflater() {
  if (deflater_) {
    deflater_->avail_in = 0;
    return deflateReset(deflater_.get());
  }
  deflater_ = std::make_unique<z_stream>();
  const int status = deflateInit2(deflater_.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS,
                                  kMemoryLevel, Z_DEFAULT_STRATEGY);
  if (status != Z_OK) deflater_.reset();
  return status;
}

void ZipWriter::deflateInput(int flushMode) {
  while (entryStatus_ == kOk) {
    deflater_->next_out = deflated_.data();
    deflater_->avail_out = static_cast<uInt>(deflated_.size());
    const int status = deflate(deflater_.get(), flushMode);
    if (status < 0) return fail(status);

    store(std::span(deflated_).first(deflated_.size() - deflater_->avail_out));
    if (flushMode == Z_FINISH ? status == Z_STREAM_END : deflater_->avail_in == 0) return;
  }
}

void ZipWriter::store(std::span<uint8_t> deflated) {
  if (keys_) encryptBytes(*keys_, deflated);
  appendBytes(pending_, deflated);
  entry_.storedSize += deflated.size();
  if (pending_.size() >= kBlockSize) flush();
}

// A small entry is still pending as a whole, and then costs one write in all.
void ZipWriter::patchLocalHeader() {
  std::vector<uint8_t> fields;
  appendCrcAndSizes(fields);
  const uint64_t offset = entry_.headerOffset + kLocalCrcOffset;
  if (offset >= flushed_) {
    std::ranges::copy(fields, pending_.data() + (offset - flushed_));
  } else if (!file_.writeAt(offset, fields.data(), fields.size())) {
    fail(kFileError);
  }
}

// The run of fields that the local header and the central record have in common.
void ZipWriter::appendEntryFields(std::vector<uint8_t>& record) const {
  append16(record, kZipVersion);
  append16(record, keys_ ? kFlagEncrypted | kFlagDataDescriptor : 0);
  append16(record, kMethodDeflate);
  append32(record, dosDateTime_);
  appendCrcAndSizes(record);
  append16(record, name_.size());
  append16(record, 0);  // extra length
}

void ZipWriter::appendCrcAndSizes(std::vector<uint8_t>& record) const {
  append32(record, entry_.crc);
  append32(record, entry_.storedSize);
  append32(record, entry_.uncompressedSize);
}

void ZipWriter::appendCentralRecord() {
  const size_t start = directory_.size();
  try {
    append32(directory_, kCentralRecordSignature);
    append16(directory_, kZipVersion);
    appendEntryFields(directory_);
    append16(directory_, 0);  // comment length
    append16(directory_, 0);  // disk
    append16(directory_, 0);  // internal attributes
    append32(directory_, kArchiveAttribute);
    append32(directory_, entry_.headerOffset);
    appendBytes(directory_, name_);
    ++entryCount_;
  } catch (const std::bad_alloc&) {
    directory_.resize(start);
    fail(kOutOfMemory);
  }
}

void ZipWriter::writeDirectory() {
  const uint64_t offset = position();
  if (offset > kMaxSize) return fail(kFileError);
  appendBytes(pending_, directory_);
  append32(pending_, kEndRecordSignature);
  append16(pending_, 0);            // this disk
  append16(pending_, 0);            // the directory's disk
  append16(pending_, entryCount_);  // on this disk
  append16(pending_, entryCount_);
  append32(pending_, directory_.size());
  append32(pending_, offset);
  append16(pending_, 0);  // comment length
  flush();
}

// The position moves on after a failure too, so that later entries keep true offsets.
void ZipWriter::flush() {
  if (!pending_.empty() && !file_.writeAt(flushed_, pending_.data(), pending_.size()))
    fail(kFileError);
  flushed_ += pending_.size();
  pending_.clear();
}

void ZipWriter::fail(int32_t status) {
  if (entryStatus_ == kOk) entryStatus_ = status;
  if (firstFailure_ == kOk) firstFailure_ = status;
}

}  // namespace KWXZip

#include "kwxarchive/file_decompressor.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "kwxarchive/kwx_reader.h"

namespace KWXReader {
namespace {

using KWX::KwxResult;

// The most that is read from the file, and the most that is inflated ahead, in one step.
constexpr uint32_t kBlockSize = 64 * 1024;

}  // namespace

CFileDecompressor::CFileDecompressor(KwxReader& reader, const KWXZip::ZipEntryInfo& entry)
    : reader_(reader), entry_(entry) {
  // No bytes have the CRC 0: any other means that the size is what was damaged.
  if (entry.uncompressedSize == 0 && entry.crc != 0) {
    failure_ = unlessEncrypted(KwxResult::ArchiveFailed);
  }
}

KwxResult CFileDecompressor::readAt(void* destination, uint32_t offset, uint32_t count,
                                    uint32_t& read) {
  const std::lock_guard lock(reader_.lock_);
  read = 0;
  if (count == 0) return KwxResult::Ok;
  if (offset == entry_.uncompressedSize) return failure_;
  if (!destination) {
    reader_.setMode(KwxReader::Mode::DataUnreadable);
    return KwxResult::InvalidArgument;
  }
  if (offset == filled_) {
    if (!failure_.failed()) failure_ = decompressMore();
    if (failure_.failed()) return failure_;
  }
  read = std::min(count, filled_ - offset);
  std::memcpy(destination, buffer_.get() + offset, read);
  return KwxResult::Ok;
}

// Damage and a wrong password cannot be told apart, and the password is the likelier.
KwxResult CFileDecompressor::unlessEncrypted(KwxResult failure) const {
  return encrypted() ? KwxResult::BadPassword : failure;
}

// Success means that at least one more byte is in the buffer.
KwxResult CFileDecompressor::decompressMore() {
  if (!inflater_) {
    if (const KwxResult started = start(); started.failed()) return started;
  }
  if (filled_ == capacity_ && !growBuffer()) return KwxResult::OutOfMemory;

  uint8_t* const first = buffer_.get() + filled_;
  std::span<uint8_t> room(first, std::min(capacity_ - filled_, kBlockSize));
  if (const KwxResult step = inflateInto(room); step.failed()) return unlessEncrypted(step);
  const auto produced = static_cast<uint32_t>(room.data() - first);
  if (produced == 0) return unlessEncrypted(KwxResult::ReadFailed);

  crc_ = static_cast<uint32_t>(crc32(crc_, first, produced));
  if (filled_ + produced == entry_.uncompressedSize) {
    if (crc_ != entry_.crc) return unlessEncrypted(KwxResult::ArchiveFailed);
    inflater_.reset();
    input_ = std::vector<uint8_t>();
  }
  filled_ += produced;
  return KwxResult::Ok;
}

KwxResult CFileDecompressor::start() {
  if (encrypted()) {
    if (const KwxResult header = readEncryptionHeader(); header.failed()) return header;
  }
  if (entry_.compressedSize < consumed_ ||
      entry_.dataOffset + entry_.compressedSize > reader_.available_) {
    reader_.setMode(KwxReader::Mode::DataUnreadable);
    return KwxResult(E_FAIL);
  }
  if (entry_.method != KWXZip::kMethodDeflate) return KwxResult::ArchiveFailed;
  return KWX::catchResult([&] {
    input_.resize(std::min(entry_.compressedSize - consumed_, kBlockSize));
    inflater_ = std::make_unique<Inflater>();
  });
}

// The check bytes are not compared, since tools differ in what they put there. The CRC decides.
KwxResult CFileDecompressor::readEncryptionHeader() {
  const KWXUtil::String password = reader_.getPassword();
  if (password.empty()) {
    reader_.setMode(KwxReader::Mode::PasswordMissing);
    return reportBadPassword();
  }
  KWXZip::EncryptionHeader header;
  if (entry_.dataOffset + header.size() > reader_.available_) {
    reader_.setMode(KwxReader::Mode::EncryptionHeaderMissing);
    return KwxResult::EncryptionHeaderMissing;
  }
  if (!reader_.readFileAt(entry_.dataOffset, header)) {
    reader_.setMode(KwxReader::Mode::DataUnreadable);
    return KwxResult::BadData;
  }
  keys_ = KWXZip::initKeys(password.utf8View());
  KWXZip::decryptBytes(keys_, header);
  consumed_ = header.size();
  return KwxResult::Ok;
}

// The entry's size is only a claim, so the buffer follows the bytes that really arrive.
bool CFileDecompressor::growBuffer() {
  const uint64_t wanted = std::max<uint64_t>(kBlockSize, uint64_t{2} * capacity_);
  const auto capacity = static_cast<uint32_t>(std::min<uint64_t>(wanted, entry_.uncompressedSize));
  uint8_t* const old = buffer_.release();
  auto* const grown = static_cast<uint8_t*>(std::realloc(old, capacity));
  buffer_.reset(grown ? grown : old);
  if (grown) capacity_ = capacity;
  return grown != nullptr;
}

// Goes on until `room` is used up or the data end.
KwxResult CFileDecompressor::inflateInto(std::span<uint8_t>& room) {
  using enum Inflater::Status;
  Inflater::Status status = NeedsMore;
  do {
    if (unread_.empty() && !refillInput()) return KwxResult::ReadFailed;
    status = inflater_->inflate(unread_, room);
  } while (status == NeedsMore && !room.empty() && consumed_ < entry_.compressedSize);

  if (status == BadData && encrypted() && filled_ == 0) return reportBadPassword();
  return status == BadData || status == Failed ? KwxResult::ArchiveFailed : KwxResult::Ok;
}

bool CFileDecompressor::refillInput() {
  unread_ = std::span(input_).first(std::min(entry_.compressedSize - consumed_, kBlockSize));
  if (!reader_.readFileAt(entry_.dataOffset + consumed_, unread_)) return false;
  consumed_ += static_cast<uint32_t>(unread_.size());
  if (encrypted()) KWXZip::decryptBytes(keys_, unread_);
  return true;
}

}  // namespace KWXReader

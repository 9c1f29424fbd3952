#include "kwxarchive/file_decompressor.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "kwxarchive/kwx_reader.h"

namespace KWXReader {
namespace {

using KWX::KwxResult;

// The most that is read from the file, and the most that is inflated ahead, in one step; also the
// size of each of the window's two blocks.
constexpr uint32_t kBlockSize = 64 * 1024;

}  // namespace

CFileDecompressor::CFileDecompressor(KwxReader& reader, const KWXZip::ZipEntryInfo& entry)
    : reader_(reader), entry_(entry), blockSize_(std::min(kBlockSize, entry.uncompressedSize)) {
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
  if (offset == entry_.uncompressedSize) return failsAt(offset) ? failure_ : KwxResult::Ok;
  if (!destination) {
    reader_.setMode(KwxReader::Mode::DataUnreadable);
    return KwxResult::InvalidArgument;
  }
  if (const KwxResult produced = produceUpTo(offset); produced.failed()) return produced;
  read = copyOut(static_cast<uint8_t*>(destination), offset, count);
  return KwxResult::Ok;
}

size_t CFileDecompressor::heldBytes() const {
  const std::lock_guard lock(reader_.lock_);
  const auto blockBytes = [this](const Block& block) { return block.bytes ? blockSize_ : 0; };
  return blockBytes(previous_) + blockBytes(current_) + input_.capacity();
}

// Damage and a wrong password cannot be told apart, and the password is the likelier.
KwxResult CFileDecompressor::unlessEncrypted(KwxResult failure) const {
  return encrypted() ? KwxResult::BadPassword : failure;
}

// Success means that the byte at `offset` is in the window.
KwxResult CFileDecompressor::produceUpTo(uint32_t offset) {
  if (offset < previous_.start) restart();
  while (offset >= current_.end()) {
    if (failsAt(current_.end())) return failure_;
    if (const KwxResult more = decompressMore(); more.failed()) {
      failure_ = more;
      failedAt_ = current_.end();
      return more;
    }
  }
  return KwxResult::Ok;
}

// The bytes are inflated again from the first, with the window's memory; a failure stays known.
void CFileDecompressor::restart() {
  inflater_.reset();
  consumed_ = 0;
  unread_ = {};
  crc_ = 0;
  previous_.start = previous_.size = 0;
  current_.start = current_.size = 0;
}

// Success means that at least one more byte is in the window.
KwxResult CFileDecompressor::decompressMore() {
  if (!inflater_) {
    if (const KwxResult started = start(); started.failed()) return started;
  }
  if (const KwxResult room = makeRoom(); room.failed()) return room;

  uint8_t* const first = current_.bytes.get() + current_.size;
  std::span<uint8_t> room(
      first, std::min(blockSize_ - current_.size, entry_.uncompressedSize - current_.end()));
  if (const KwxResult step = inflateInto(room); step.failed()) return unlessEncrypted(step);
  const auto produced = static_cast<uint32_t>(room.data() - first);
  if (produced == 0) return unlessEncrypted(KwxResult::ReadFailed);

  crc_ = static_cast<uint32_t>(crc32(crc_, first, produced));
  if (current_.end() + produced == entry_.uncompressedSize) {
    if (crc_ != entry_.crc) return unlessEncrypted(KwxResult::ArchiveFailed);
    inflater_.reset();
    input_ = std::vector<uint8_t>();
  }
  current_.size += produced;
  return KwxResult::Ok;
}

// A full current block becomes the previous one, and the older block's memory takes what follows.
KwxResult CFileDecompressor::makeRoom() {
  if (current_.size == blockSize_) {
    std::swap(previous_, current_);
    current_.start = previous_.end();
    current_.size = 0;
  }
  if (current_.bytes) return KwxResult::Ok;
  return KWX::catchResult(
      [&] { current_.bytes = std::make_unique_for_overwrite<uint8_t[]>(blockSize_); });
}

KwxResult CFileDecompressor::start() {
  // No password reads a form that is not read at all.
  if (const KwxResult form = unreadableForm(entry_); form.failed()) return form;
  if (encrypted()) {
    if (const KwxResult header = readEncryptionHeader(); header.failed()) return header;
  }
  if (entry_.compressedSize < consumed_ ||
      entry_.dataOffset + entry_.compressedSize > reader_.available_) {
    reader_.setMode(KwxReader::Mode::DataUnreadable);
    return KwxResult(E_FAIL);
  }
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

// Goes on until `room` is used up or the data end.
KwxResult CFileDecompressor::inflateInto(std::span<uint8_t>& room) {
  using enum Inflater::Status;
  Inflater::Status status = NeedsMore;
  do {
    if (unread_.empty() && !refillInput()) return KwxResult::ReadFailed;
    status = inflater_->inflate(unread_, room);
  } while (status == NeedsMore && !room.empty() && consumed_ < entry_.compressedSize);

  if (status == BadData && encrypted() && current_.end() == 0) return reportBadPassword();
  return status == BadData || status == Failed ? KwxResult::ArchiveFailed : KwxResult::Ok;
}

bool CFileDecompressor::refillInput() {
  unread_ = std::span(input_).first(std::min(entry_.compressedSize - consumed_, kBlockSize));
  if (!reader_.readFileAt(entry_.dataOffset + consumed_, unread_)) return false;
  consumed_ += static_cast<uint32_t>(unread_.size());
  if (encrypted()) KWXZip::decryptBytes(keys_, unread_);
  return true;
}

// From the byte at `offset`, which is in the window, to the end of the request or of the window.
uint32_t CFileDecompressor::copyOut(uint8_t* destination, uint32_t offset, uint32_t count) const {
  uint32_t copied = 0;
  for (const Block* block : {&previous_, &current_}) {
    const uint32_t from = offset + copied;
    if (copied == count || from < block->start || from >= block->end()) continue;
    const uint32_t size = std::min(count - copied, block->end() - from);
    std::memcpy(destination + copied, block->bytes.get() + (from - block->start), size);
    copied += size;
  }
  return copied;
}

}  // namespace KWXReader

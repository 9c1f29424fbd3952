#include "kwxarchive/inflater.h"

#include <zlib.h>

#include <array>

#include "kwxarchive/zip/crypt.h"
#include "os/debug_output.h"

namespace KWXReader {

using KWX::KwxResult;

Inflater::Inflater() : stream_(std::make_unique<z_stream>()) {
  if (inflateInit2(stream_.get(), -MAX_WBITS) != Z_OK) stream_.reset();
}

Inflater::~Inflater() {
  if (stream_) inflateEnd(stream_.get());
}

Inflater::Status Inflater::inflate(std::span<uint8_t>& input, std::span<uint8_t>& output) {
  if (!stream_) return Status::Failed;
  stream_->next_in = input.data();
  stream_->avail_in = static_cast<uInt>(input.size());
  stream_->next_out = output.data();
  stream_->avail_out = static_cast<uInt>(output.size());
  const int result = ::inflate(stream_.get(), Z_NO_FLUSH);
  input = input.last(stream_->avail_in);
  output = output.last(stream_->avail_out);
  switch (result) {
    case Z_OK:
    case Z_BUF_ERROR:
      return Status::NeedsMore;
    case Z_STREAM_END:
      return Status::Ended;
    case Z_DATA_ERROR:
      return Status::BadData;
    default:
      return Status::Failed;
  }
}

bool isFlawless(KWXZip::DeflatedContent& content) {
  Inflater inflater;
  std::array<uint8_t, 64 * 1024> block;
  std::span<uint8_t> input = content.bytes;
  uint64_t size = 0;
  uLong crc = 0;
  for (;;) {
    std::span<uint8_t> room = block;
    const Inflater::Status status = inflater.inflate(input, room);
    crc = crc32_z(crc, block.data(), block.size() - room.size());
    size += block.size() - room.size();
    if (status != Inflater::Status::NeedsMore || !room.empty() || size > content.uncompressedSize) {
      return status == Inflater::Status::Ended && input.empty() &&
             size == content.uncompressedSize && crc == content.crc;
    }
  }
}

KwxResult reportBadPassword() {
  os::debugOutput(u"Bad password\n");
  return KwxResult::BadPassword;
}

KwxResult inflateBlock(std::span<uint8_t> stored, std::span<uint8_t> destination, uint32_t& size,
                       const KWXUtil::String& password) {
  size = 0;
  if (!destination.data()) return KwxResult::InvalidArgument;
  const bool encrypted = !password.empty();
  if (encrypted && stored.size() < KWXZip::kEncryptionHeaderSize) {
    return KwxResult::EncryptionHeaderMissing;
  }
  if (destination.empty()) return KwxResult::Ok;
  if (encrypted) {
    KWXZip::ZipCryptKeys keys = KWXZip::initKeys(password.utf8View());
    KWXZip::decryptBytes(keys, stored);
    stored = stored.subspan(KWXZip::kEncryptionHeaderSize);
  }

  using enum Inflater::Status;
  std::span<uint8_t> room = destination;
  const Inflater::Status status = Inflater().inflate(stored, room);
  if (status == BadData && encrypted) return reportBadPassword();
  if (status != Ended && (status != NeedsMore || !room.empty())) return KwxResult::ArchiveFailed;
  size = static_cast<uint32_t>(destination.size() - room.size());
  return KwxResult::Ok;
}

}  // namespace KWXReader

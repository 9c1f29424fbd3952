#include "kwxarchive/child_stream.h"

#include <utility>

#include "kwxarchive/file_decompressor.h"

namespace KWXReader {

CChildStream::CChildStream(std::shared_ptr<CFileDecompressor> decompressor)
    : decompressor_(std::move(decompressor)) {}

CChildStream* CChildStream::create(ArchiveFileInfo& record, KwxReader& reader) {
  auto decompressor = record.decompressor.lock();
  if (!decompressor) {
    decompressor = std::make_shared<CFileDecompressor>(reader, record.info);
    record.decompressor = decompressor;
  }
  return new CChildStream(std::move(decompressor));
}

HRESULT CChildStream::Read(void* buffer, uint32_t size, uint32_t* read) {
  uint32_t count = 0;
  const KWX::KwxResult result = decompressor_->readAt(buffer, offset_, size, count);
  offset_ += count;
  if (read) *read = count;
  return result.code();
}

size_t CChildStream::heldBytes() const { return decompressor_->heldBytes(); }

}  // namespace KWXReader

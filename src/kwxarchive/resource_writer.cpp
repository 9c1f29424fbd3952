#include "kwxarchive/resource_writer.h"

#include <array>
#include <cstring>

#include "kwxarchive/kwx_writer.h"

namespace KWXWriter {
namespace {

constexpr uint32_t kCopyBlockSize = 64 * 1024;

}  // namespace

int32_t KwxResourceWriter::writeBytes(const void* bytes, size_t size) {
  if (!bytes || size == 0) return kDone;
  if (writer_.writeToEntry({static_cast<const uint8_t*>(bytes), size})) return kDone;
  failed_ = true;
  return KWX::KwxResult::Failed;
}

int32_t KwxResourceWriter::writeUtf8(const char* text) {
  return writeBytes(text, text ? std::strlen(text) : 0);
}

bool KwxResourceWriter::writeDeflated(KWXZip::DeflatedContent content) {
  failed_ |= !writer_.writeToEntry(std::move(content));
  return !failed_;
}

bool KwxResourceWriter::copyFrom(IStream& source) {
  std::array<uint8_t, kCopyBlockSize> block;
  uint32_t count = 0;
  do {
    if (!succeeded(source.Read(block.data(), kCopyBlockSize, &count))) return false;
    if (writeBytes(block.data(), count) != kDone) return false;
  } while (count > 0);
  return true;
}

}  // namespace KWXWriter

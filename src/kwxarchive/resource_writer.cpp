/*
 * Passes bytes, text and ready-deflated content to the writer's open entry, and remembers a
 * refused write for as long as the sink lives.
 */
#include "kwxarchive/resource_writer.h"

#include <cstring>

#include "kwxarchive/kwx_writer.h"

namespace KWXWriter {

int32_t KwxResourceWriter::writeBytes(const void* bytes, size_t size) {
  // Having nothing to write is a success, which is also how null text passes.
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
  return succeeded(os::copyStream(source, [this](std::string_view bytes) {
    return writeBytes(bytes.data(), bytes.size()) == kDone;
  }));
}

}  // namespace KWXWriter

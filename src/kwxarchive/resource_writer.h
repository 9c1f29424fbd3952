#pragma once

#include "kwxarchive/zip/format.h"
#include "kwxxml/io_handler.h"
#include "os/stream.h"

namespace KWXWriter {

class KwxWriter;

// The sink through which bytes and text reach the writer's open entry.
//
// Text is written as UTF-8. A write that does not reach the archive answers `KwxResult::Failed`.
class KwxResourceWriter final : public KWXUtil::IOHandler {
 public:
  explicit KwxResourceWriter(KwxWriter& writer) : writer_(writer) {}

  int32_t writeBytes(const void* bytes, size_t size) override;
  int32_t writeUtf8(const char* text) override;
  // True when `source` was read to its end and all of it was written.
  [[nodiscard]] bool copyFrom(IStream& source);
  // Gives the entry, which must still be empty, all of its content.
  [[nodiscard]] bool writeDeflated(KWXZip::DeflatedContent content);

  // Whether any write has failed.
  bool failed() const { return failed_; }

 private:
  KwxWriter& writer_;
  bool failed_ = false;
};

}  // namespace KWXWriter

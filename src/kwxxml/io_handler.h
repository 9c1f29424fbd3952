#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "kwxutil/string.h"

namespace KWXUtil {

// Where written text goes. Every operation answers kDone or a negative code. A sink supplies
// writeUtf8 and whatever else it can do; the other writes arrive there, and the rest answers
// kUnsupported. A sink that can fail remembers it, because the XML writer ignores the answers.
class IOHandler {
 public:
  static constexpr int32_t kDone = 1;
  static constexpr int32_t kUnsupported = -1;

  // A request that is particular to one kind of sink.
  virtual int32_t control(int32_t request, void* data, size_t size);

  // Copy out what was written. A buffer receives at most `size` - 1 units and a terminator.
  virtual int32_t copyText(String& text) const;
  virtual int32_t copyWide(char16_t* buffer, size_t size) const;
  virtual int32_t copyUtf8(char* buffer, size_t size) const;

  virtual int32_t writeBytes(const void* bytes, size_t size);
  virtual int32_t writeString(const String& text);
  // The texts are zero-terminated; null is the empty text.
  virtual int32_t writeWide(const char16_t* text);
  virtual int32_t writeUtf8(const char* text) = 0;

 protected:
  ~IOHandler() = default;
};

// Collects text in memory. It takes no raw bytes.
class StringIOHandler final : public IOHandler {
 public:
  int32_t copyText(String& text) const override;
  int32_t copyWide(char16_t* buffer, size_t size) const override;
  int32_t copyUtf8(char* buffer, size_t size) const override;
  int32_t writeUtf8(const char* text) override;

  // Hands over the collected text without copying it, and starts afresh.
  String takeText() { return std::move(text_); }

 private:
  String text_;  // never converted, so that it stays UTF-8
};

}  // namespace KWXUtil

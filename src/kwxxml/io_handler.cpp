#include "kwxxml/io_handler.h"

#include <string_view>

namespace KWXUtil {
namespace {

template <class Unit>
int32_t copyTerminated(std::basic_string_view<Unit> text, Unit* buffer, size_t size) {
  if (buffer == nullptr || size == 0) return IOHandler::kUnsupported;
  buffer[text.copy(buffer, size - 1)] = 0;
  return IOHandler::kDone;
}

}  // namespace

int32_t IOHandler::control(int32_t, void*, size_t) { return kUnsupported; }
int32_t IOHandler::copyText(String&) const { return kUnsupported; }
int32_t IOHandler::copyWide(char16_t*, size_t) const { return kUnsupported; }
int32_t IOHandler::copyUtf8(char*, size_t) const { return kUnsupported; }
int32_t IOHandler::writeBytes(const void*, size_t) { return kUnsupported; }
int32_t IOHandler::writeString(const String& text) { return writeUtf8(text.utf8()); }
int32_t IOHandler::writeWide(const char16_t* text) { return writeString(String(text, false)); }

int32_t StringIOHandler::copyText(String& text) const {
  text = text_;
  return kDone;
}

int32_t StringIOHandler::copyWide(char16_t* buffer, size_t size) const {
  return copyTerminated<char16_t>(String(text_.utf8(), false).wide(), buffer, size);
}

int32_t StringIOHandler::copyUtf8(char* buffer, size_t size) const {
  return copyTerminated<char>(text_.utf8View(), buffer, size);
}

int32_t StringIOHandler::writeUtf8(const char* text) {
  if (text != nullptr) text_.append(text);
  return kDone;
}

}  // namespace KWXUtil

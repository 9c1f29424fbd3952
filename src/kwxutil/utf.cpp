#include "kwxutil/utf.h"

#include <cstdint>
#include <utility>

#include "kwxutil/allocate.h"
#include "os/surrogates.h"

namespace KWXUtil {
namespace {

constexpr unsigned kContinuationBits = 0x3F;

char continuation(unsigned bits) { return static_cast<char>(0x80 | (bits & kContinuationBits)); }

}  // namespace

std::unique_ptr<char[]> utf16ToUtf8(const char16_t* text) {
  const std::u16string_view units(text);
  uint64_t size = 1;
  for (const char16_t unit : units) size += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;

  auto bytes = allocateArray<char>(size);
  char* out = bytes.get();
  for (const char16_t unit : units) {
    if (unit < 0x80) {
      *out++ = static_cast<char>(unit);
    } else if (unit < 0x800) {
      *out++ = static_cast<char>(0xC0 | (unit >> 6));
      *out++ = continuation(unit);
    } else {
      *out++ = static_cast<char>(0xE0 | (unit >> 12));
      *out++ = continuation(unit >> 6);
      *out++ = continuation(unit);
    }
  }
  *out = 0;
  return bytes;
}

std::unique_ptr<char16_t[]> utf8ToUtf16(const char* text) {
  const std::string_view bytes(text);
  auto units = allocateArray<char16_t>(uint64_t{bytes.size()} + 1);
  char16_t* out = units.get();
  for (Utf8Decoder decoder(bytes); !decoder.atEnd();) *out++ = decoder.next();
  *out = 0;
  return units;
}

char16_t Utf8Decoder::next() {
  if (lowSurrogate_) return std::exchange(lowSurrogate_, 0);
  if (static_cast<unsigned char>(rest_.front()) < 0x80) return static_cast<char16_t>(takeByte());

  if (const char32_t character = supplementaryAhead()) {
    rest_.remove_prefix(4);
    lowSurrogate_ = os::lowSurrogate(character);
    return os::highSurrogate(character);
  }
  const unsigned lead = takeByte();
  const unsigned second = takeByte() & kContinuationBits;
  if ((lead & 0xF0) != 0xE0) return static_cast<char16_t>((lead & 0x1F) << 6 | second);
  const unsigned third = takeByte() & kContinuationBits;
  return static_cast<char16_t>((lead & 0x0F) << 12 | second << 6 | third);
}

unsigned Utf8Decoder::takeByte() {
  if (rest_.empty()) return 0;
  const auto byte = static_cast<unsigned char>(rest_.front());
  rest_.remove_prefix(1);
  return byte;
}

// The character of the well-formed four-byte sequence that comes next, or 0.
char32_t Utf8Decoder::supplementaryAhead() const {
  if (rest_.size() < 4 || (rest_[0] & 0xF8) != 0xF0) return 0;
  char32_t character = rest_[0] & 0x07;
  for (const char byte : rest_.substr(1, 3)) {
    if ((byte & 0xC0) != 0x80) return 0;
    character = character << 6 | (byte & kContinuationBits);
  }
  return os::isSupplementary(character) ? character : 0;
}

}  // namespace KWXUtil

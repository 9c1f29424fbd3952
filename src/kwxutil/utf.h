#pragma once

#include <memory>
#include <string_view>

// The toolkit's own conversion between its two text forms. Stored entry names and password keys
// depend on its peculiarities, so it is not for file paths or anything else the system reads.
namespace KWXUtil {

// Encodes each unit by itself: a surrogate pair becomes two groups of three bytes.
std::unique_ptr<char[]> utf16ToUtf8(const char16_t* text);

// Decodes as `Utf8Decoder` does, up to the terminator.
std::unique_ptr<char16_t[]> utf8ToUtf16(const char* text);

// Yields the UTF-16 units of a UTF-8 text and refuses nothing. A well-formed four-byte sequence
// gives a surrogate pair. Otherwise 0xE0 to 0xEF lead three bytes and every other byte from 0x80
// up leads two, whatever follows; bytes missing at the end count as zero. Overlong sequences thus
// decode to ASCII: check a path after decoding it, not before.
class Utf8Decoder {
 public:
  explicit Utf8Decoder(std::string_view bytes) : rest_(bytes) {}

  bool atEnd() const { return rest_.empty() && !lowSurrogate_; }
  char16_t next();  // only while not `atEnd`

 private:
  unsigned takeByte();
  char32_t supplementaryAhead() const;

  std::string_view rest_;
  char16_t lowSurrogate_ = 0;
};

}  // namespace KWXUtil

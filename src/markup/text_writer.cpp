/*
 * Encodes text one UTF-16 unit at a time into a small buffer, joins the bytes in one string and
 * calls the sink once per text, even an empty one. `encode` picks the narrow or the UTF-16 path by
 * `encoding`, and a single character takes the same route as a text of length one.
 */
#include "markup/text_writer.h"

#include <cstdio>
#include <string>

#include "kwxutil/string.h"

namespace {

constexpr char16_t kLastAscii = 0x7F;
constexpr char16_t kLastAnsi = 0xFF;
constexpr char kDefaultCharacter = '?';

}  // namespace

// 0x20AC becomes `\U+20AC`: seven characters, with the terminating null in the eighth byte of
// `Bytes`. The count leaves the null out.
int formatUnmappable(char16_t unit, MxKvTextWriter::Bytes& bytes) {
  return std::snprintf(bytes.data(), bytes.size(), "\\U+%04X", unsigned{unit});
}

int MxKvTextWriter::encode(char16_t unit, Bytes& bytes) const {
  switch (encoding) {
    case Encoding::Ansi:
    case Encoding::Utf8:
      return encodeNarrow(unit, bytes);
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
      return encodeUtf16(unit, bytes);
  }
  return 0;
}

int MxKvTextWriter::encodeNarrow(char16_t unit, Bytes& bytes) const {
  if (unit > kLastAscii && encoding == Encoding::Utf8) {
    const KWXUtil::String text(std::u16string_view(&unit, 1));
    return static_cast<int>(text.utf8View().copy(bytes.data(), bytes.size()));
  }
  // Above 0x7F, UTF-8 has already returned, so only `Ansi` can meet this test and the "?" below.
  if (unit > kLastAnsi && noBestFit) return formatUnmappable(unit, bytes);
  int count = 0;
  if (unit == u'\n' && translateLineEnds) bytes[count++] = '\r';
  bytes[count++] = unit > kLastAnsi ? kDefaultCharacter : static_cast<char>(unit);
  return count;
}

int MxKvTextWriter::encodeUtf16(char16_t unit, Bytes& bytes) const {
  const bool highFirst = encoding == Encoding::Utf16BigEndian;
  int count = 0;
  // 0x20AC is stored as AC 20 with the low byte first, and as 20 AC with the high byte first.
  const auto put = [&](char16_t each) {
    bytes[count++] = static_cast<char>(highFirst ? each >> 8 : each);
    bytes[count++] = static_cast<char>(highFirst ? each : each >> 8);
  };
  if (unit == u'\n' && translateLineEnds) put(u'\r');
  put(unit);
  return count;
}

int MxKvTextWriter::writeChar(char16_t unit) {
  return writeText({&unit, 1}) == 0 ? unit : kShortWrite;
}

int MxKvTextWriter::writeText(std::u16string_view text) {
  std::string encoded;
  Bytes bytes;
  for (const char16_t unit : text) encoded.append(bytes.data(), encode(unit, bytes));
  return sink(encoded) ? 0 : kShortWrite;
}

/*
 * Escapes bytes as %XX and reads them back. As "%" is itself escaped, decoding an encoded text
 * gives the same bytes again.
 */
#include "host/percent_coding.h"

#include <cstdint>

#include "os/digits.h"
#include "os/number.h"

namespace host {

std::string percentDecode(std::string_view text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    const bool escapes = text[at] == '%' && text.size() - at > 2;
    const auto coded =
        escapes ? os::readExactDigits<uint8_t>(text.substr(at + 1, 2), 16) : std::nullopt;
    bytes += coded ? static_cast<char>(*coded) : text[at];
    // Skips the two digits just used, so "%2541" becomes "%41" and is not decoded twice.
    if (coded) at += 2;
  }
  return bytes;
}

std::string percentEncode(std::string_view text, std::string_view reserved) {
  std::string coded;
  for (size_t at = 0; at < text.size(); ++at) {
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 letters, do not count as below a space.
    const uint8_t byte = text[at];
    const bool outerSpace = byte == ' ' && (at == 0 || at == text.size() - 1);
    if (byte == '%' || byte < ' ' || outerSpace || reserved.find(text[at]) != reserved.npos) {
      coded += {'%', os::kHexDigits[byte / 16], os::kHexDigits[byte % 16]};
    } else {
      coded += text[at];
    }
  }
  return coded;
}

}  // namespace host

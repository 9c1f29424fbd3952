#include "host/percent_coding.h"

#include <charconv>
#include <cstdint>

namespace host {

std::string percentDecode(std::string_view text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    uint8_t byte = text[at];
    if (byte == '%' && text.size() - at > 2) {
      const char* digits = &text[at + 1];
      uint8_t coded = 0;
      if (std::from_chars(digits, digits + 2, coded, 16).ptr == digits + 2) {
        byte = coded;
        at += 2;
      }
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string percentEncode(std::string_view text, std::string_view reserved) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string coded;
  for (size_t at = 0; at < text.size(); ++at) {
    const uint8_t byte = text[at];
    const bool outerSpace = byte == ' ' && (at == 0 || at == text.size() - 1);
    if (byte == '%' || byte < ' ' || outerSpace || reserved.find(text[at]) != reserved.npos) {
      coded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    } else {
      coded += text[at];
    }
  }
  return coded;
}

}  // namespace host

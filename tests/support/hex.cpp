/*
 * Drops the spaces, then turns each two digits into one byte, so that "4A 0f" gives 0x4A and 0x0F.
 */
#include "support/hex.h"

namespace support {

std::string fromHex(std::string_view digits) {
  std::string packed(digits);
  std::erase(packed, ' ');
  std::string bytes;
  for (size_t i = 0; i < packed.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(packed.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

}  // namespace support

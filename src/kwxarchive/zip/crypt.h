#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Traditional PKZIP encryption: a stream cipher whose keys advance with every plain byte.
namespace KWXZip {

struct ZipCryptKeys {
  uint32_t key0 = 0;
  uint32_t key1 = 0;
  uint32_t key2 = 0;
};

inline constexpr size_t kEncryptionHeaderSize = 12;
using EncryptionHeader = std::array<uint8_t, kEncryptionHeaderSize>;

ZipCryptKeys initKeys(std::string_view password);

// Both work in place and advance the keys.
void encryptBytes(ZipCryptKeys& keys, std::span<uint8_t> bytes);
void decryptBytes(ZipCryptKeys& keys, std::span<uint8_t> bytes);

// Ten random bytes and the high half of `checkValue`, encrypted. The keys go on to the data.
// Nothing when the machine has no random source.
std::optional<EncryptionHeader> makeEncryptionHeader(ZipCryptKeys& keys, uint32_t checkValue);

}  // namespace KWXZip

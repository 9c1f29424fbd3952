#include "kwxarchive/zip/crypt.h"

#include "os/random.h"

namespace KWXZip {
namespace {

constexpr ZipCryptKeys kInitialKeys = {0x12345678, 0x23456789, 0x34567890};
constexpr uint32_t kKeyMultiplier = 134775813;
constexpr uint32_t kCrcPolynomial = 0xEDB88320;
constexpr size_t kRandomHeaderBytes = 10;

constexpr auto kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kCrcPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

uint32_t crcStep(uint32_t crc, uint32_t byte) {
  return kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

void advance(ZipCryptKeys& keys, uint8_t plain) {
  keys.key0 = crcStep(keys.key0, plain);
  keys.key1 = (keys.key1 + (keys.key0 & 0xFF)) * kKeyMultiplier + 1;
  keys.key2 = crcStep(keys.key2, keys.key1 >> 24);
}

uint8_t streamByte(const ZipCryptKeys& keys) {
  const uint32_t low = (keys.key2 & 0xFFFF) | 2;
  return static_cast<uint8_t>((low * (low ^ 1)) >> 8);
}

}  // namespace

ZipCryptKeys initKeys(std::string_view password) {
  ZipCryptKeys keys = kInitialKeys;
  for (const char c : password) advance(keys, static_cast<uint8_t>(c));
  return keys;
}

// The loops work on a copy of the keys: the bytes could alias them, which would keep the keys out
// of registers.
void encryptBytes(ZipCryptKeys& keys, std::span<uint8_t> bytes) {
  ZipCryptKeys running = keys;
  for (uint8_t& byte : bytes) {
    const uint8_t plain = byte;
    byte ^= streamByte(running);
    advance(running, plain);
  }
  keys = running;
}

void decryptBytes(ZipCryptKeys& keys, std::span<uint8_t> bytes) {
  ZipCryptKeys running = keys;
  for (uint8_t& byte : bytes) {
    byte ^= streamByte(running);
    advance(running, byte);
  }
  keys = running;
}

std::optional<EncryptionHeader> makeEncryptionHeader(ZipCryptKeys& keys, uint32_t checkValue) {
  EncryptionHeader header{};
  if (!os::randomBytes(std::span(header).first(kRandomHeaderBytes))) return std::nullopt;
  header[kRandomHeaderBytes] = static_cast<uint8_t>(checkValue >> 16);
  header[kRandomHeaderBytes + 1] = static_cast<uint8_t>(checkValue >> 24);
  encryptBytes(keys, header);
  return header;
}

}  // namespace KWXZip

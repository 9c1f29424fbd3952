#pragma once

#include <cstdint>
#include <string>

#include "support/hex.h"

// Archives whose every byte is known, and the means to damage them.

// The entry "s\a.txt" holding "hello", written on 30 November 2006 at 08:15.
inline std::string helloArchive() {
  return support::fromHex(
      "284b5758205630362e303029 504b0304140000000800e0417e3586a61036070000000500000007000000"
      "735c612e747874 cb48cdc9c90700"
      "504b01021400140000000800e0417e3586a61036070000000500000007000000000000000000200000000c000000"
      "735c612e747874 504b0506000000000100010035000000380000000000");
}

// The same with the password "secret" and the random bytes 1 to 10.
inline std::string encryptedHelloArchive() {
  return support::fromHex(
      "284b5758205630362e303029 504b0304140009000800e0417e3586a61036130000000500000007000000"
      "735c612e747874 c9a9e13de52e97e73f1034c1348ed0acdf0b31 504b070886a610361300000005000000"
      "504b01021400140009000800e0417e3586a61036130000000500000007000000000000000000200000000c000000"
      "735c612e747874 504b0506000000000100010035000000540000000000");
}

// A little-endian field of the last record that has the signature.
struct Field {
  const char* signature;
  size_t offset;
  size_t size;
};

constexpr Field kCentralSignature{"PK\1\2", 0, 4};
constexpr Field kFlag{"PK\1\2", 8, 2};
constexpr Field kMethod{"PK\1\2", 10, 2};
constexpr Field kCrc{"PK\1\2", 16, 4};
constexpr Field kCompressedSize{"PK\1\2", 20, 4};
constexpr Field kUncompressedSize{"PK\1\2", 24, 4};
constexpr Field kNameLength{"PK\1\2", 28, 2};
constexpr Field kHeaderOffset{"PK\1\2", 42, 4};
constexpr Field kLocalExtraLength{"PK\3\4", 28, 2};
constexpr Field kFirstDataByte{"PK\3\4", 37, 1};
constexpr Field kDisk{"PK\5\6", 4, 2};
constexpr Field kBothCounts{"PK\5\6", 8, 4};
constexpr Field kDirectorySize{"PK\5\6", 12, 4};
constexpr Field kDirectoryOffset{"PK\5\6", 16, 4};
constexpr Field kCommentLength{"PK\5\6", 20, 2};

inline std::string with(std::string archive, Field field, uint32_t value) {
  const size_t start = archive.rfind(field.signature) + field.offset;
  for (size_t i = 0; i < field.size; ++i) archive[start + i] = static_cast<char>(value >> (8 * i));
  return archive;
}

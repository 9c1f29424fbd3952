#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The vocabulary of the zip layer: result codes, record layouts, entry information and names.
namespace KWXZip {

// Results of the zip layer. Any other negative value is a zlib result passed through.
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kFileError = -1;
inline constexpr int32_t kEndOfList = -100;
inline constexpr int32_t kBadArgument = -102;
inline constexpr int32_t kMalformed = -103;
inline constexpr int32_t kOutOfMemory = -104;
// Sound archives in a form that this layer does not read.
inline constexpr int32_t kNotDeflated = -105;      // an entry's data are stored otherwise
inline constexpr int32_t kOtherEncryption = -106;  // an entry is encrypted otherwise than by PKZIP
inline constexpr int32_t kTooLarge = -107;  // more entries or bytes than the end record holds

inline constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
inline constexpr uint32_t kDataDescriptorSignature = 0x08074B50;
inline constexpr uint32_t kCentralRecordSignature = 0x02014B50;
inline constexpr uint32_t kEndRecordSignature = 0x06054B50;
// Stands just before the end record of an archive that counts beyond the end record's fields.
inline constexpr uint32_t kZip64LocatorSignature = 0x07064B50;
// Begins the zip64 end record, which holds those counts and stands just before the locator.
inline constexpr uint32_t kZip64EndRecordSignature = 0x06064B50;

// Sizes of the fixed parts; names, extra fields and comments follow them.
inline constexpr size_t kLocalHeaderSize = 30;
inline constexpr size_t kCentralRecordSize = 46;
inline constexpr size_t kEndRecordSize = 22;
inline constexpr size_t kZip64LocatorSize = 20;
inline constexpr size_t kZip64EndRecordSize = 56;

// The text "(KWX V06.00)" that stands before the archive from this version on.
inline constexpr size_t kPackageHeaderSize = 12;
inline constexpr int32_t kFirstPackageVersion = 600;

inline constexpr uint16_t kFlagEncrypted = 0x1;
inline constexpr uint16_t kFlagDataDescriptor = 0x8;
inline constexpr uint16_t kFlagStrongEncryption = 0x40;
inline constexpr uint16_t kMethodDeflate = 8;
inline constexpr uint16_t kMethodAes = 99;  // with its own extra field, 0x9901

inline constexpr size_t kMaxNameLength = 255;

struct ZipDateTime {
  uint32_t seconds = 0;
  uint32_t minutes = 0;
  uint32_t hours = 0;
  uint32_t day = 0;
  uint32_t month = 0;  // 0 to 11
  uint32_t year = 0;

  // `dosDateTime` holds the date in its high half and the time in its low half.
  static ZipDateTime fromDos(uint32_t dosDateTime);
  uint32_t toDos() const;
};

// What an entry's central record says. The sizes and the CRC are claims until the data are read.
struct ZipEntryInfo {
  uint32_t versionMadeBy = 0;
  uint32_t versionNeeded = 0;
  uint32_t flag = 0;
  uint32_t method = 0;
  uint32_t dosDateTime = 0;
  uint32_t crc = 0;
  uint32_t compressedSize = 0;     // includes the encryption header
  uint64_t dataOffset = 0;         // of the first stored byte, from the start of the file
  uint32_t localHeaderOffset = 0;  // as recorded
  uint32_t uncompressedSize = 0;
  uint32_t nameLength = 0;
  uint32_t extraLength = 0;
  uint32_t commentLength = 0;
  uint32_t diskNumberStart = 0;
  uint32_t internalAttributes = 0;
  uint32_t externalAttributes = 0;
  ZipDateTime dateTime;
};

// An entry's content as a whole deflate stream, not encrypted, with what it inflates to.
struct DeflatedContent {
  std::vector<uint8_t> bytes;
  uint32_t uncompressedSize = 0;
  uint32_t crc = 0;
};

// Whether this layer reads the entry's data: kOk for an empty entry of any kind and for deflated
// data, plain or with traditional PKZIP encryption; else kOtherEncryption or kNotDeflated.
int32_t readableForm(const ZipEntryInfo& info);

// Two names denote the same entry when their keys are equal: leading separators, the kind of
// separator and the case of ASCII letters do not count.
std::string lookupKey(std::string_view entryName);

}  // namespace KWXZip

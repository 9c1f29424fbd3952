#include "kwxarchive/package_header.h"

#include <array>
#include <optional>
#include <string_view>

#include "os/file.h"

namespace KWXReader {
namespace {

constexpr std::string_view kPackageTag = "(KWX V";
constexpr std::string_view kGraphicsTag = "(G2D V";
constexpr std::string_view kZipTag = "PK\3\4";

std::optional<int32_t> parseVersion(std::string_view text) {
  constexpr std::string_view kPattern = "00.00)";
  int32_t version = 0;
  for (size_t i = 0; i < kPattern.size(); ++i) {
    if (kPattern[i] == '0' && text[i] >= '0' && text[i] <= '9') {
      version = version * 10 + (text[i] - '0');
    } else if (text[i] != kPattern[i]) {
      return std::nullopt;
    }
  }
  return version;
}

}  // namespace

FileType classifyHeader(HeaderBytes bytes, int32_t& version) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const bool package = text.starts_with(kPackageTag);
  if (!package && !text.starts_with(kGraphicsTag)) {
    return text.starts_with(kZipTag) ? FileType::Zip : FileType::Unknown;
  }
  const auto parsed = parseVersion(text.substr(kPackageTag.size()));
  if (!parsed) return FileType::Unknown;
  version = *parsed;
  if (version >= KWXZip::kFirstPackageVersion) {
    return package ? FileType::Package : FileType::GraphicsStream;
  }
  return package ? FileType::OldGraphicsStream : FileType::Unknown;
}

std::optional<FileType> classifyFile(os::PathView path) {
  std::array<uint8_t, KWXZip::kPackageHeaderSize> header{};
  if (os::File(path, os::OpenMode::Read).read(header.data(), header.size()) != header.size()) {
    return std::nullopt;
  }
  int32_t version = 0;
  return classifyHeader(header, version);
}

}  // namespace KWXReader

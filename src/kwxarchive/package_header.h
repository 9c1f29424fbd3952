#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "kwxarchive/zip/format.h"
#include "os/path.h"

// What the first twelve bytes of a file say it is.
namespace KWXReader {

enum class FileType : int32_t {
  Package = 0,
  GraphicsStream = 1,
  OldGraphicsStream = 2,  // a single stream under the package tag, from before version 6.00
  Zip = 3,
  Unknown = 4,
};

using HeaderBytes = std::span<const uint8_t, KWXZip::kPackageHeaderSize>;

// `version` (600 for "06.00") is set whenever the bytes are a well-formed tag, also for a graphics
// stream that is too old to be known; otherwise it is left alone.
FileType classifyHeader(HeaderBytes bytes, int32_t& version);

// What the first twelve bytes of the file at `path` say it is. Nothing when the file cannot be read
// or is shorter than that.
std::optional<FileType> classifyFile(os::PathView path);

}  // namespace KWXReader

#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "kwxarchive/zip/format.h"
#include "kwxutil/kwx_result.h"
#include "kwxutil/string.h"

struct z_stream_s;

namespace KWXReader {

// Raw inflation: a stream fed piece by piece, and one entry held in memory.
class Inflater {
 public:
  enum class Status { NeedsMore, Ended, BadData, Failed };

  Inflater();
  ~Inflater();

  // Moves the front of both spans past what it used, and stops when either is empty.
  Status inflate(std::span<uint8_t>& input, std::span<uint8_t>& output);

 private:
  std::unique_ptr<z_stream_s> stream_;  // null when zlib could not set it up
};

// Whether the bytes are exactly one deflate stream, which gives the stated size and CRC.
bool isFlawless(KWXZip::DeflatedContent& content);

// Tells the debugger; answers `BadPassword`.
KWX::KwxResult reportBadPassword();

// Inflates an entry's stored bytes into `destination` and sets `size` to the number produced. With
// a password, `stored` begins with the encryption header and is decrypted in place. Data that stop
// short of both their end and the destination's give `ArchiveFailed`.
[[nodiscard]] KWX::KwxResult inflateBlock(std::span<uint8_t> stored, std::span<uint8_t> destination,
                                          uint32_t& size, const KWXUtil::String& password);

}  // namespace KWXReader

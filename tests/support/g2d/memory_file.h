#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "g2d/io/stream_file.h"

namespace support {

// A graphics stream file whose bytes are a string.
class MemoryFile {
 public:
  explicit MemoryFile(std::string content = {});

  VG_Result open(VG_Stream_File::Mode mode);
  // Repeats the call while it waits for data, as a client of a slow source does.
  VG_Result readObject();
  // Reads and processes objects; gives the result that ended it.
  VG_Result processAll();

  std::string bytes;
  // The most bytes that one read delivers. When it is set, every other read delivers none.
  size_t trickle = 0;
  // A sink that fails once, as a pipe or a full disk may: the write that would deliver byte
  // `failing_byte` (counted over all writes) answers Write_Failed, after delivering the bytes
  // before it when `partial` is set. Later writes work.
  std::optional<size_t> failing_byte;
  bool partial = false;
  // Bytes delivered by writes so far.
  size_t delivered = 0;

 private:
  VG_Result read(size_t size, size_t& count, void* buffer);
  VG_Result write(size_t size, const char* buffer);
  void store(size_t size, const char* buffer);

  size_t position_ = 0;
  bool stalled_ = false;

 public:
  VG_Stream_File file;  // Last, so that it is closed while all the rest is still there.
};

}  // namespace support

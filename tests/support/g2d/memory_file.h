#pragma once

#include <cstdint>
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

 private:
  VG_Result read(size_t size, size_t& count, void* buffer);

  size_t position_ = 0;
  bool stalled_ = false;

 public:
  VG_Stream_File file;  // Last, so that it is closed while all the rest is still there.
};

}  // namespace support

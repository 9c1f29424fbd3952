#pragma once

#include "g2d/io/byte_queue.h"
#include "g2d/io/stream_callbacks.h"
#include "os/file.h"

// The file behind the default stream callbacks. Writes are buffered; once one has failed, every
// later write fails and so does `close`.
class VG_Disk_Stream {
 public:
  // They work on this object, which must outlive them.
  VG_Stream_Callbacks callbacks();

  // The last read was short only because it asked for more than was needed.
  void forget_end() { at_end_ = false; }

 private:
  VG_Result open(VG_Stream_File& stream);
  VG_Result close();
  VG_Result read(size_t size, size_t& count, void* buffer);
  VG_Result write(VG_Bytes bytes);
  bool move(int64_t offset, os::SeekOrigin origin);
  bool flush();

  os::File file_;
  bool at_end_ = false;  // A read has run into the end of the file.
  bool write_failed_ = false;
  VG_Byte_Queue unwritten_;
};

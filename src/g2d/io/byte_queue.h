#pragma once

#include <cstddef>
#include <memory>

#include "g2d/io/encoding.h"

// Bytes waiting to be consumed, always contiguous. Adding bytes may move the others; dropping
// bytes moves nothing, so dropped bytes stay readable until the next addition.
class VG_Byte_Queue {
 public:
  size_t count() const { return end_ - start_; }
  VG_Bytes peek() const { return {buffer_.get() + start_, count()}; }

  VG_Bytes take(size_t size) {
    start_ += size;
    return {buffer_.get() + start_ - size, size};
  }
  void clear() { start_ = end_ = 0; }

  void append(VG_Bytes bytes);
  void prepend(VG_Bytes bytes);

  // Appending without a copy: fill some of the room, then commit that many bytes.
  uint8_t* make_room(size_t size);
  void commit(size_t size) { end_ += size; }

 private:
  std::unique_ptr<uint8_t[]> buffer_;
  size_t capacity_ = 0;
  size_t start_ = 0;
  size_t end_ = 0;
};

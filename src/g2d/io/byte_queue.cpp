/*
 * Keeps the waiting bytes in one buffer, sliding them to its front when the room behind them is
 * too small and growing it only when sliding is not enough.
 */
#include "g2d/io/byte_queue.h"

#include <algorithm>

uint8_t* VG_Byte_Queue::make_room(size_t size) {
  if (capacity_ - end_ < size) {
    const VG_Bytes held = peek();
    if (held.size() + size <= capacity_) {
      std::memmove(buffer_.get(), held.data(), held.size());
    } else {
      // Half as much again as is needed: 100 held and 60 more give 240.
      const size_t capacity = (held.size() + size) * 3 / 2;
      auto grown = std::make_unique_for_overwrite<uint8_t[]>(capacity);
      std::ranges::copy(held, grown.get());
      buffer_ = std::move(grown);
      capacity_ = capacity;
    }
    start_ = 0;
    end_ = held.size();
  }
  return buffer_.get() + end_;
}

void VG_Byte_Queue::append(VG_Bytes bytes) {
  std::ranges::copy(bytes, make_room(bytes.size()));
  commit(bytes.size());
}

void VG_Byte_Queue::prepend(VG_Bytes bytes) {
  if (start_ < bytes.size()) {
    // This may move the bytes to the front, so start_ is read afresh below.
    make_room(bytes.size());
    std::memmove(buffer_.get() + start_ + bytes.size(), buffer_.get() + start_, count());
    end_ += bytes.size();
  } else {
    start_ -= bytes.size();
  }
  std::ranges::copy(bytes, buffer_.get() + start_);
}

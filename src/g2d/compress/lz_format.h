#pragma once

// The toolkit's own LZ format is a sequence of tokens:
//
//   token byte      low half: literal count; high half: match length - 3, or 0 for no match
//   [extra count]   added to the literal count when the low half is 15
//   literals
//   [extra length]  added to the match length when the high half is 15
//   [distance]      16 bits: how far before the newest byte of the history the match begins
//
// A match lies wholly inside the history. The token byte 0 ends the stretch.

#include <algorithm>
#include <array>

#include "g2d/io/encoding.h"

struct VG_LZ_Format {
  static constexpr uint8_t kEndToken = 0;
  static constexpr size_t kExtended = 15;
  static constexpr size_t kLengthBias = 3;
  static constexpr size_t kMaxLiterals = kExtended + 255;
  static constexpr size_t kMaxMatch = kLengthBias + kExtended + 255;
};

// The last 65,536 bytes of a stretch. A position counts all bytes ever added and may wrap.
class VG_LZ_History {
 public:
  static constexpr uint32_t kCapacity = 65536;

  uint32_t count() const { return count_; }
  uint32_t end() const { return end_; }
  uint32_t oldest() const { return end_ - count_; }
  uint8_t operator[](uint32_t position) const { return ring_[position % kCapacity]; }

  void add(uint8_t byte) {
    ring_[end_++ % kCapacity] = byte;
    count_ += count_ < kCapacity;
  }
  void add(VG_Bytes bytes) {
    while (!bytes.empty()) {
      const uint32_t place = end_ % kCapacity;
      const auto part = static_cast<uint32_t>(std::min<size_t>(bytes.size(), kCapacity - place));
      std::ranges::copy(bytes.first(part), &ring_[place]);
      bytes = bytes.subspan(part);
      end_ += part;
      count_ = std::min(count_ + part, kCapacity);
    }
  }
  // Forgets all but the `count` oldest bytes, which must be there.
  void truncate(uint32_t count) {
    end_ = oldest() + count;
    count_ = count;
  }

 private:
  std::array<uint8_t, kCapacity> ring_{};
  uint32_t end_ = 2 * kCapacity;  // So that position 0 is long past.
  uint32_t count_ = 0;
};

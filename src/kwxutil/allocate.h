#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <new>

#include "kwxutil/kwx_result.h"

namespace KWXUtil {

// The toolkit counts in 32 bits, so no array has more slots than this.
inline constexpr uint64_t kMaxSlots = std::numeric_limits<uint32_t>::max();

// An array of `count` default-initialised slots. Throws `OutOfMemory` when there is no room.
template <class T>
std::unique_ptr<T[]> allocateArray(uint64_t count) {
  T* slots = count <= kMaxSlots ? new (std::nothrow) T[count] : nullptr;
  if (!slots) throw KWX::KwxResult::OutOfMemory;
  return std::unique_ptr<T[]>(slots);
}

// The capacity that an array grows to: twice the old one, and at least `needed`.
constexpr uint64_t grownCapacity(uint64_t capacity, uint64_t needed) {
  const uint64_t doubled = 2 * capacity < kMaxSlots ? 2 * capacity : kMaxSlots;
  return needed > doubled ? needed : doubled;
}

}  // namespace KWXUtil

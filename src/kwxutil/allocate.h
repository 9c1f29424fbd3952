#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <new>

#include "kwxutil/kwx_result.h"

namespace KWXUtil {

// The toolkit counts in 32 bits, so no array has more slots than this.
inline constexpr std::uint64_t kMaxSlots = std::numeric_limits<std::uint32_t>::max();

// An array of `count` default-initialised slots. Throws `OutOfMemory` when there is no room.
template <class T>
std::unique_ptr<T[]> allocateArray(std::uint64_t count) {
  T* slots = count <= kMaxSlots ? new (std::nothrow) T[count] : nullptr;
  if (!slots) throw KWX::KwxResult::OutOfMemory;
  return std::unique_ptr<T[]>(slots);
}

// The capacity that an array grows to: twice the old one, and at least `needed`.
constexpr std::uint64_t grownCapacity(std::uint64_t capacity, std::uint64_t needed) {
  const std::uint64_t doubled = 2 * capacity < kMaxSlots ? 2 * capacity : kMaxSlots;
  return needed > doubled ? needed : doubled;
}

}  // namespace KWXUtil

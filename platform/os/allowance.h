#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

// What one reading may hold, and what a string holds on the heap. Each reader keeps its own
// allowance and its own rates; this is only the counting that they share.
namespace os {

// An amount counted down as a reading takes what it holds.
//
// A cost that does not fit in what is left is refused: it counts nothing, and the allowance
// remembers that it refused. After that an allowance made `TakesWhatFits` still takes each smaller
// cost that fits, for a reader that leaves out one part and reads the rest; one made `RefusesAll`
// refuses every cost, for a reader whose parts stand or fall together.
class Allowance {
 public:
  enum class AfterRefusal { TakesWhatFits, RefusesAll };

  explicit constexpr Allowance(uint64_t bytes, AfterRefusal after = AfterRefusal::TakesWhatFits)
      : bytes_(bytes), left_(bytes), after_(after) {}

  // Counts `cost` when it fits.
  constexpr bool take(uint64_t cost) {
    if (cost > left_ || (refused_ && after_ == AfterRefusal::RefusesAll)) return refuse();
    left_ -= cost;
    return true;
  }
  // Counts `count` things of `each`, refused as one cost when their product would overflow.
  constexpr bool take(uint64_t count, uint64_t each) {
    return each == 0 || count <= left_ / each ? take(count * each) : refuse();
  }
  // Gives back what was counted for something that is no longer held.
  constexpr void give(uint64_t cost) { left_ = std::min(bytes_, left_ + cost); }

  constexpr uint64_t left() const { return left_; }
  constexpr uint64_t held() const { return bytes_ - left_; }
  // Whether any cost was refused.
  constexpr bool refused() const { return refused_; }

 private:
  constexpr bool refuse() {
    refused_ = true;
    return false;
  }

  uint64_t bytes_;
  uint64_t left_;
  AfterRefusal after_;
  bool refused_ = false;
};

// Of a string held on the heap: the heap block's own share beside what it was asked for.
inline constexpr size_t kHeapBlockBytes = 16;

// What a string of `length` units takes on the heap beyond the string object itself: nothing while
// it fits within the object, otherwise its units, the terminating one and the heap block's share.
template <class Char>
constexpr size_t heapBytes(size_t length) {
  constexpr size_t inObject = (sizeof(std::basic_string<Char>) - 2 * sizeof(size_t)) / sizeof(Char);
  if (length < inObject) return 0;
  if (length >= std::numeric_limits<size_t>::max() / sizeof(Char) - kHeapBlockBytes) {
    return std::numeric_limits<size_t>::max();
  }
  return kHeapBlockBytes + (length + 1) * sizeof(Char);
}

template <class Char>
constexpr size_t heapBytes(std::basic_string_view<Char> text) {
  return heapBytes<Char>(text.size());
}

}  // namespace os

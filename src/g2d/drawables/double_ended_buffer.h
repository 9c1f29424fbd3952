#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

#include "g2d/values/allocator.h"

// A contiguous sequence that grows at either end in amortised constant time per element.
// Merging prepends as readily as it appends, and the writers want one flat array.
// Growing throws Out_Of_Memory, and then leaves the elements as they were.
template <class T>
class Double_Ended_Buffer {
 public:
  using value_type = T;

  [[nodiscard]] std::span<const T> items() const { return std::span(storage_).subspan(first_); }
  [[nodiscard]] std::span<T> items() { return std::span(storage_).subspan(first_); }

  // What the storage holds, and has room for, counting the room for prepending.
  [[nodiscard]] size_t size() const { return storage_.size(); }
  [[nodiscard]] size_t capacity() const { return storage_.capacity(); }
  void reserve(size_t capacity) { storage_.reserve(capacity); }

  void clear() {
    storage_.clear();
    first_ = 0;
  }

  void push_back(const T& item) { storage_.push_back(item); }

  // Adds `count` value-initialised elements at the end and returns them to be filled.
  std::span<T> extend(size_t count) {
    storage_.resize(storage_.size() + count);
    return items().last(count);
  }

  // The range must not lie in this buffer.
  template <class Iterator>
  void append(Iterator begin, Iterator end) {
    storage_.insert(storage_.end(), begin, end);
  }

  // The range must not lie in this buffer.
  template <class Iterator>
  void prepend(Iterator begin, Iterator end) {
    const auto count = static_cast<size_t>(std::distance(begin, end));
    if (count > first_) {
      const size_t room = count + items().size();
      storage_.insert(storage_.begin(), room, T{});
      first_ += room;
    }
    first_ -= count;
    std::copy(begin, end, items().begin());
  }

 private:
  VG_Vector<T> storage_;
  size_t first_ = 0;  // The elements before it are room for prepending.
};

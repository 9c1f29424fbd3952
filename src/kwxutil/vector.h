#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "kwxutil/allocate.h"

namespace KWXUtil {

// The toolkit's growable array. Every slot is a constructed `T`, and a slot vacated by `pop_back`
// or `erase` keeps its contents (a handle, its object) until it is written again or the array is
// cleared. Growing throws the bare `KwxResult::OutOfMemory` when it cannot, and changes nothing.
template <class T>
class Vector {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  Vector() = default;
  Vector(std::initializer_list<T> elements) { copyFrom(elements); }
  Vector(const Vector& other) { copyFrom(other); }
  Vector(Vector&& other) noexcept { swap(other); }
  Vector& operator=(Vector other) noexcept {
    swap(other);
    return *this;
  }
  ~Vector() = default;

  uint32_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T* begin() { return slots_.get(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return slots_.get(); }
  const T* end() const { return begin() + size_; }

  // These test no range.
  T& operator[](size_t index) { return slots_[index]; }
  const T& operator[](size_t index) const { return slots_[index]; }
  T& back() { return slots_[size_ - 1]; }
  const T& back() const { return slots_[size_ - 1]; }

  void push_back(T element) {
    makeRoom();
    slots_[size_] = std::move(element);
    ++size_;
  }

  // Appends the next slot with whatever it still holds, so that its buffers can serve again.
  T& reuseSlot() {
    makeRoom();
    return slots_[size_++];
  }

  // Puts `element` before `position` and answers where it now lies.
  T* insert(const T* position, T element) {
    const auto index = position - begin();
    makeRoom();
    T* const slot = begin() + index;
    std::move_backward(slot, end(), end() + 1);
    *slot = std::move(element);
    ++size_;
    return slot;
  }

  // Does nothing when the Vector is empty.
  void pop_back() {
    if (size_ > 0) --size_;
  }

  // Does nothing when `position` is no element of this Vector.
  void erase(const T* position) {
    const std::less<const T*> before;
    if (before(position, begin()) || !before(position, end())) return;
    T* const slot = begin() + (position - begin());
    if (slot != &back()) {
      std::move(slot + 1, &back(), slot);
      slots_[size_ - 2] = back();
    }
    --size_;
  }

  // Destroys every slot and frees the array.
  void clear() { Vector().swap(*this); }

 private:
  static constexpr uint32_t kFirstCapacity = 4;

  void swap(Vector& other) noexcept {
    std::swap(slots_, other.slots_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

  template <class Elements>
  void copyFrom(const Elements& elements) {
    if (elements.size() == 0) return;
    slots_ = allocateArray<T>(elements.size());
    std::copy(elements.begin(), elements.end(), begin());
    size_ = capacity_ = static_cast<uint32_t>(elements.size());
  }

  void makeRoom() {
    if (size_ < capacity_) return;
    const uint64_t capacity =
        capacity_ ? grownCapacity(capacity_, uint64_t{size_} + 1) : kFirstCapacity;
    auto grown = allocateArray<T>(capacity);
    std::move(begin(), end(), grown.get());
    slots_ = std::move(grown);
    capacity_ = static_cast<uint32_t>(capacity);
  }

  std::unique_ptr<T[]> slots_;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

}  // namespace KWXUtil

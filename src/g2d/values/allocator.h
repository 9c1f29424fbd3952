#pragma once

#include <memory>
#include <new>
#include <vector>

#include "g2d/values/result.h"

// Storage for the values of the toolkit's objects. Constructors, copies and setters have no result
// to return, so when memory runs out they throw Out_Of_Memory.

// Caught as the VG_Result Out_Of_Memory, and also wherever any failed allocation is.
struct VG_Allocation_Failure : std::bad_alloc, VG_Result {
  VG_Allocation_Failure() : VG_Result(Out_Of_Memory) {}
};

template <class T>
struct VG_Allocator {
  using value_type = T;

  VG_Allocator() = default;
  template <class Other>
  VG_Allocator(const VG_Allocator<Other>&) noexcept {}

  T* allocate(size_t count) try {
    return std::allocator<T>().allocate(count);
  } catch (const std::bad_alloc&) {
    throw VG_Allocation_Failure();
  }
  void deallocate(T* storage, size_t count) noexcept {
    std::allocator<T>().deallocate(storage, count);
  }

  friend bool operator==(const VG_Allocator&, const VG_Allocator&) = default;
};

template <class T>
using VG_Vector = std::vector<T, VG_Allocator<T>>;

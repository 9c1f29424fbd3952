#pragma once

#include <new>
#include <utility>
#include <vector>

#include "g2d/values/result.h"

// Runs `step`. A failed allocation is thrown as Out_Of_Memory, which is what clients catch.
template <class Step>
decltype(auto) allocating(Step step) try {
  return step();
} catch (const std::bad_alloc&) {
  throw VG_Result(VG_Result::Out_Of_Memory);
}

// A vector whose copies throw Out_Of_Memory, so that its owner's implicit ones do.
template <class T>
class VG_Owned_Array : public std::vector<T> {
 public:
  VG_Owned_Array() = default;
  VG_Owned_Array(std::vector<T> items) noexcept : std::vector<T>(std::move(items)) {}
  VG_Owned_Array(const VG_Owned_Array& other)
      : std::vector<T>(allocating([&] { return std::vector<T>(other); })) {}
  VG_Owned_Array(VG_Owned_Array&&) noexcept = default;
  VG_Owned_Array& operator=(const VG_Owned_Array& other) { return *this = VG_Owned_Array(other); }
  VG_Owned_Array& operator=(VG_Owned_Array&&) noexcept = default;
};

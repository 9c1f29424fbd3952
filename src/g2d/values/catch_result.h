#pragma once

#include <new>
#include <utility>

#include "g2d/values/result.h"

// The one translation of the toolkit's thrown failures into returned ones. Inside the toolkit a
// VG_Result is thrown where nothing can be returned, and exhausted memory throws std::bad_alloc;
// every call that answers a VG_Result turns either back into one through these two functions.

// Inside a catch block: the failure that the exception being handled stands for. A thrown
// VG_Result stands for itself, exhausted memory for Out_Of_Memory, anything else for
// Internal_Error.
inline VG_Result vg_current_failure() noexcept {
  try {
    throw;
  } catch (VG_Result thrown) {
    return thrown;
  } catch (const std::bad_alloc&) {
    return VG_Result::Out_Of_Memory;
  } catch (...) {
    return VG_Result::Internal_Error;
  }
}

// Runs `work`, which answers a VG_Result, and answers what it answered or the failure that it
// threw as a VG_Result or as exhausted memory. Any other exception passes through.
template <class Work>
[[nodiscard]] VG_Result vg_catch_result(Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (VG_Result thrown) {
    return thrown;
  } catch (const std::bad_alloc&) {
    return VG_Result::Out_Of_Memory;
  }
}

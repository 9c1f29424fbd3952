#pragma once

// Resumable reading. A stream may arrive piecemeal, so any read can stop with Waiting_For_Data and
// be repeated later. A sequence of operands is a coroutine with one VG_READ for each operand:
//
//   VG_Reading read_size(const VG_Opcode& opcode, VG_Stream_File& file) {
//     VG_READ(file.read_ascii_signed(width_));
//     VG_READ(file.expect_byte(','));
//     VG_READ(file.read_ascii_signed(height_));
//     if (height_ < 0) co_return VG_Result::Corrupt_Data;
//     VG_READ(opcode.read_end(file));
//     co_return VG_Result::Success;
//   }
//
// Only the operand that ran out of bytes is asked for again, so resuming is linear. Local variables
// survive the wait; whatever a coroutine takes by reference must do so too (pass no temporaries).

#include <coroutine>
#include <cstddef>
#include <utility>

#include "g2d/values/catch_result.h"
#include "g2d/values/result.h"

// A sequence of operands that is being read. It does nothing until it is resumed.
class [[nodiscard]] VG_Reading {
 public:
  struct promise_type {
    VG_Result result;

    VG_Reading get_return_object() { return VG_Reading(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(VG_Result stopped_by) noexcept {
      result = stopped_by;
      return {};
    }
    void return_value(VG_Result final_result) noexcept { result = final_result; }
    // A failed allocation becomes Out_Of_Memory; a thrown VG_Result becomes the result.
    void unhandled_exception();
  };

  VG_Reading() = default;
  VG_Reading(VG_Reading&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  VG_Reading& operator=(VG_Reading&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~VG_Reading() {
    if (handle_) handle_.destroy();
  }

  bool under_way() const { return static_cast<bool>(handle_); }

  // Reads on. After any result but Waiting_For_Data the sequence is over.
  VG_Result resume() {
    handle_.resume();
    const VG_Result result = handle_.promise().result;
    if (result != VG_Result::Waiting_For_Data) std::exchange(handle_, {}).destroy();
    return result;
  }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit VG_Reading(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Offers a sequence as a plain call that is repeated after Waiting_For_Data. A read under way
// belongs to one object, so it is neither copied nor overwritten along with that object's value.
class VG_Resumable {
 public:
  VG_Resumable() = default;
  VG_Resumable(const VG_Resumable&) noexcept {}
  VG_Resumable& operator=(const VG_Resumable&) noexcept { return *this; }

  // Resumes the sequence under way, or else starts the one that `begin` returns.
  template <class Begin>
  VG_Result run(Begin begin) {
    // What is caught here is a failure to begin the sequence; once begun, it answers its own.
    return vg_catch_result([&]() -> VG_Result {
      if (!reading_.under_way()) reading_ = begin();
      return reading_.resume();
    });
  }

  bool under_way() const { return reading_.under_way(); }
  void abandon() { reading_ = {}; }

 private:
  VG_Reading reading_;
};

// The state of one VG_READ.
struct VG_Read_Step {
  VG_Result result;
  VG_Reading nested;

  bool take(VG_Result outcome) { return (result = outcome) == VG_Result::Success; }
  bool take(VG_Reading sequence) {
    nested = std::move(sequence);
    return take(nested.resume());
  }
};

// Reads one operand: a resumable call that returns VG_Result, or a nested VG_Reading. Waits while
// it needs more bytes, and ends the enclosing sequence with its failure.
#define VG_READ(...)                                                                              \
  for (VG_Read_Step vg_step; !(vg_step.nested.under_way() ? vg_step.take(vg_step.nested.resume()) \
                                                          : vg_step.take(__VA_ARGS__));)          \
  co_yield vg_step.result

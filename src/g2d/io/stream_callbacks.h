#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "g2d/values/result.h"

class VG_Stream_File;

// The only way in which a stream file reaches its bytes.
struct VG_Stream_Callbacks {
  std::function<VG_Result(VG_Stream_File&)> close;
  std::function<VG_Result(VG_Stream_File&)> end_seek;
  std::function<VG_Result(VG_Stream_File&)> open;
  // Delivers up to `size` bytes. Delivering none with Success or Waiting_For_Data means "not yet".
  std::function<VG_Result(VG_Stream_File&, size_t size, size_t& count, void* buffer)> read;
  // Moves relative to the current position; `amount` is how far it really moved.
  std::function<VG_Result(VG_Stream_File&, int64_t distance, int64_t& amount)> seek;
  std::function<VG_Result(VG_Stream_File&, int64_t& position)> tell;
  std::function<VG_Result(VG_Stream_File&, size_t size, const void* buffer)> write;
};

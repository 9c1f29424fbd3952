#pragma once

#define ZLIB_CONST
#include <zlib.h>

#include "g2d/compress/compressor.h"

// A stream that asks for another dictionary than the history text gives Internal_Error.
class VG_ZLib_DeCompressor final : public VG_DeCompressor {
 public:
  VG_ZLib_DeCompressor() = default;
  VG_ZLib_DeCompressor(const VG_ZLib_DeCompressor&) = delete;
  VG_ZLib_DeCompressor& operator=(const VG_ZLib_DeCompressor&) = delete;
  ~VG_ZLib_DeCompressor() override { inflateEnd(&stream_); }

  VG_Result start(int32_t stream_version) override;
  VG_Result decompress(VG_Byte_Queue& input, size_t size, size_t& produced,
                       uint8_t* buffer) override;

 private:
  z_stream stream_{};
};

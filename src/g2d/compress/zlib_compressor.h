#pragma once

#define ZLIB_CONST
#include <zlib.h>

#include "g2d/compress/compressor.h"

// Writes a stretch as one zlib stream with the history text as its preset dictionary.
class VG_ZLib_Compressor final : public VG_Compressor {
 public:
  explicit VG_ZLib_Compressor(Sink sink)
      : VG_Compressor(std::move(sink), VG_Compression_Code::kZlib) {}
  ~VG_ZLib_Compressor() override { deflateEnd(&stream_); }

 private:
  VG_Result begin_stretch() override;
  VG_Result encode(VG_Byte_Queue& input, bool finish) override;

  z_stream stream_{};
  std::array<uint8_t, 8192> output_{};
};

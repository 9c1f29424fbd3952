#pragma once

#include "g2d/compress/compressor.h"
#include "g2d/compress/lz_format.h"

// A match that does not lie inside the history is Corrupt_Data.
class VG_LZ_DeCompressor final : public VG_DeCompressor {
 public:
  VG_Result start(int32_t stream_version) override;
  VG_Result decompress(VG_Byte_Queue& input, size_t size, size_t& produced,
                       uint8_t* buffer) override;

 private:
  // Both take nothing and answer Waiting_For_Data unless all of their bytes are there.
  VG_Result read_token(VG_Byte_Queue& input);
  VG_Result read_match(VG_Byte_Queue& input);

  VG_LZ_History history_;
  uint32_t preload_size_ = 0;
  bool absolute_positions_ = false;
  // What is left of the current token, in the order in which it is worked off.
  size_t literals_left_ = 0;
  size_t match_code_ = 0;
  size_t match_left_ = 0;
  uint32_t match_position_ = 0;
};

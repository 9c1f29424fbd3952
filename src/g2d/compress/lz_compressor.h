#pragma once

#include <vector>

#include "g2d/compress/compressor.h"
#include "g2d/compress/lz_format.h"

// The compressor for targets before zlib: the longest match among the newest few candidates.
class VG_LZ_Compressor final : public VG_Compressor {
 public:
  VG_LZ_Compressor(Sink sink, int32_t target_version);

 private:
  struct Match {
    uint32_t position = 0;
    size_t length = 0;
  };

  // The history, with a chain from newest to oldest for each hash of four bytes.
  class Index {
   public:
    const VG_LZ_History& history() const { return history_; }
    void add(uint8_t byte);
    Match longest_match(VG_Bytes input) const;

   private:
    VG_LZ_History history_;
    uint32_t last_four_ = 0;
    std::array<uint32_t, 65536> heads_{};
    std::array<uint16_t, VG_LZ_History::kCapacity> steps_back_{};  // 0 ends a chain.
  };

  VG_Result begin_stretch() override;
  VG_Result encode(VG_Byte_Queue& input, bool finish) override;
  void put_token(const Match& match);

  bool absolute_positions_;
  Index preloaded_;
  Index index_;
  std::vector<uint8_t> literals_;
  std::vector<uint8_t> output_;
};

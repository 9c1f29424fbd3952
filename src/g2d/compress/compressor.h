#pragma once

#include <functional>

#include "g2d/compress/compression_code.h"
#include "g2d/io/byte_queue.h"
#include "g2d/values/result.h"

// Writes compressed stretches, one after another: `start`, any number of `compress`, `stop`.
class VG_Compressor {
 public:
  using Sink = std::function<VG_Result(VG_Bytes)>;

  virtual ~VG_Compressor() = default;

  // Writes the moniker.
  VG_Result start();
  bool is_compressing() const { return started_; }
  // May write nothing yet.
  VG_Result compress(VG_Bytes bytes);
  // Writes everything still held, the end of the stretch and "}".
  VG_Result stop();

 protected:
  VG_Compressor(Sink sink, uint16_t code) : sink_(std::move(sink)), code_(code) {}

  virtual VG_Result begin_stretch() = 0;
  // Takes what it can of `input`; when `finish` is set, all of it, and ends the format's data.
  virtual VG_Result encode(VG_Byte_Queue& input, bool finish) = 0;

  Sink sink_;

 private:
  uint16_t code_;
  bool started_ = false;
  VG_Byte_Queue input_;  // Writers hand over a few bytes at a time; the encoders like many.
};

// Reads compressed stretches, one after another.
class VG_DeCompressor {
 public:
  virtual ~VG_DeCompressor() = default;

  virtual VG_Result start(int32_t stream_version) = 0;
  // Takes bytes from `input` and produces up to `size`. Success with nothing produced asks for more
  // input. Decompression_Ended leaves what follows the data in `input`. The bytes produced are good
  // whatever the result.
  virtual VG_Result decompress(VG_Byte_Queue& input, size_t size, size_t& produced,
                               uint8_t* buffer) = 0;
};

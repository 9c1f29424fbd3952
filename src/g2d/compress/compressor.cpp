/*
 * Gathers written bytes into batches for the derived class's encoder, framing each stretch between
 * its moniker and a closing "}".
 */
#include "g2d/compress/compressor.h"

#include <algorithm>

namespace {

constexpr size_t kBatchSize = 32 * 1024;

}  // namespace

VG_Result VG_Compressor::start() {
  input_.clear();
  VG_TRY(begin_stretch());
  VG_TRY(sink_(VG_Compression_Code::moniker(code_)));
  started_ = true;
  return VG_Result::Success;
}

VG_Result VG_Compressor::compress(VG_Bytes bytes) {
  while (!bytes.empty()) {
    const size_t part = std::min(bytes.size(), kBatchSize);
    input_.append(bytes.first(part));
    bytes = bytes.subspan(part);
    if (input_.count() >= kBatchSize) VG_TRY(encode(input_, false));
  }
  return VG_Result::Success;
}

VG_Result VG_Compressor::stop() {
  // Cleared first, so `is_compressing` already answers false while the last bytes reach the sink.
  started_ = false;
  VG_TRY(encode(input_, true));
  return sink_(bytes_of("}"));
}

/*
 * Feeds batches to zlib's deflate and passes its output to the sink in blocks of 8192 bytes. One
 * z_stream serves all stretches and is reset between them.
 */
#include "g2d/compress/zlib_compressor.h"

#include "g2d/compress/history_text.h"

namespace {

constexpr int kLevel = 7;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 9;

}  // namespace

VG_Result VG_ZLib_Compressor::begin_stretch() {
  // `state` is null until the first initialisation; a reset keeps the settings and the memory but
  // drops the dictionary, which is therefore set again each time.
  int status = stream_.state ? deflateReset(&stream_)
                             : deflateInit2(&stream_, kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel,
                                            Z_DEFAULT_STRATEGY);
  if (status == Z_OK) {
    const VG_Bytes dictionary = VG_History_Text::zlib_dictionary();
    status =
        deflateSetDictionary(&stream_, dictionary.data(), static_cast<uInt>(dictionary.size()));
  }
  if (status == Z_MEM_ERROR) return VG_Result::Out_Of_Memory;
  stream_.next_out = output_.data();
  stream_.avail_out = static_cast<uInt>(output_.size());
  return status == Z_OK ? VG_Result::Success : VG_Result::Internal_Error;
}

VG_Result VG_ZLib_Compressor::encode(VG_Byte_Queue& input, bool finish) {
  const VG_Bytes bytes = input.take(input.count());
  stream_.next_in = bytes.data();
  stream_.avail_in = static_cast<uInt>(bytes.size());
  for (int status = Z_OK; finish ? status != Z_STREAM_END : stream_.avail_in > 0;) {
    status = deflate(&stream_, finish ? Z_FINISH : Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) return VG_Result::Internal_Error;
    const VG_Bytes filled(output_.data(), stream_.next_out);
    // A partly filled block stays in `output_` for the next call, except at the finish, when the
    // rest must go out too.
    if (stream_.avail_out == 0 || (finish && !filled.empty())) {
      stream_.next_out = output_.data();
      stream_.avail_out = static_cast<uInt>(output_.size());
      VG_TRY(sink_(filled));
    }
  }
  return VG_Result::Success;
}

/*
 * Decodes one zlib stream per stretch with inflate, supplying the history text as dictionary when
 * the stream asks for it.
 */
#include "g2d/compress/zlib_decompressor.h"

#include "g2d/compress/history_text.h"

namespace {

constexpr int kWindowBits = 15;

VG_Result result_of(int status) {
  switch (status) {
    case Z_OK:
    case Z_BUF_ERROR:  // No progress without more input.
      return VG_Result::Success;
    case Z_STREAM_END:
      return VG_Result::Decompression_Ended;
    case Z_DATA_ERROR:
      return VG_Result::Corrupt_Data;
    case Z_MEM_ERROR:
      return VG_Result::Out_Of_Memory;
    default:
      return VG_Result::Internal_Error;
  }
}

}  // namespace

VG_Result VG_ZLib_DeCompressor::start(int32_t) {
  return result_of(stream_.state ? inflateReset(&stream_) : inflateInit2(&stream_, kWindowBits));
}

VG_Result VG_ZLib_DeCompressor::decompress(VG_Byte_Queue& input, size_t size, size_t& produced,
                                           uint8_t* buffer) {
  // Only peeked at: the bytes that inflate used are taken afterwards, so whatever follows the end
  // of the stream stays in the queue.
  stream_.next_in = input.peek().data();
  stream_.avail_in = static_cast<uInt>(input.count());
  stream_.next_out = buffer;
  stream_.avail_out = static_cast<uInt>(size);

  int status = inflate(&stream_, Z_SYNC_FLUSH);
  if (status == Z_NEED_DICT) {
    const VG_Bytes text = VG_History_Text::zlib_dictionary();
    // zlib refuses a dictionary whose checksum differs from the one the stream names. The status
    // then remains Z_NEED_DICT, which `result_of` maps to Internal_Error.
    if (inflateSetDictionary(&stream_, text.data(), static_cast<uInt>(text.size())) == Z_OK) {
      status = inflate(&stream_, Z_SYNC_FLUSH);
    }
  }
  input.take(input.count() - stream_.avail_in);
  produced = size - stream_.avail_out;
  return result_of(status);
}

/*
 * Serves a stream's bytes through one window, which is the raw queue in plain stretches and the
 * decoded queue inside a compressed one. A read that finds too few bytes in the window lands in
 * `refill`, which first settles any skip still owed and then fetches or decodes until the request
 * is covered. Nothing is consumed before that, so a read that has to wait can be repeated. When a
 * stretch ends, its unread decoded bytes go back in front of the raw ones and the raw queue is the
 * window again.
 */
#include "g2d/io/byte_source.h"

#include <algorithm>

#include "g2d/compress/lz_decompressor.h"
#include "g2d/compress/zlib_decompressor.h"
#include "g2d/values/catch_result.h"

VG_Byte_Source::VG_Byte_Source() = default;
VG_Byte_Source::~VG_Byte_Source() = default;

VG_Result VG_Byte_Source::read(size_t size, void* buffer) {
  VG_TRY(require(size));
  std::ranges::copy(consume(size), static_cast<uint8_t*>(buffer));
  return VG_Result::Success;
}

void VG_Byte_Source::put_back(uint8_t byte) {
  window_->prepend({&byte, 1});
  --position_;
}

// The position moves by the full size at once, while bytes not yet here become a debt for
// `catch_up`. With 100 bytes in the window, skipping 250 takes 100 and leaves 150 owed.
void VG_Byte_Source::skip(size_t size) {
  const size_t present = std::min(size, window_->count());
  window_->take(present);
  unfetched_skip_ += size - present;
  position_ += static_cast<int64_t>(size);
}

VG_Result VG_Byte_Source::begin_compressed_stretch(uint16_t kind) {
  if (decompression_kind_ != 0) return VG_Result::Corrupt_Data;
  if (kind == VG_Compression_Code::kZlib) {
    if (!zlib_) zlib_ = std::make_unique<VG_ZLib_DeCompressor>();
    decompressor_ = zlib_.get();
  } else {
    if (!lz_) lz_ = std::make_unique<VG_LZ_DeCompressor>();
    decompressor_ = lz_.get();
  }
  decompression_kind_ = kind;
  window_ = &decoded_;
  // A failed start is not reported here but by the first `decode`.
  stretch_status_ = decompressor_->start(stream_version());
  return VG_Result::Success;
}

int64_t VG_Byte_Source::read_ahead() const {
  // Inside a stretch the debt counts decoded bytes, which say nothing about the distance in the
  // underlying stream.
  const size_t unfetched = decompression_kind_ == 0 ? unfetched_skip_ : 0;
  return static_cast<int64_t>(raw_.count()) - static_cast<int64_t>(unfetched);
}

void VG_Byte_Source::discard_read_ahead() {
  raw_.clear();
  decoded_.clear();
  window_ = &raw_;
  unfetched_skip_ = 0;
  shortage_reported_ = false;
  decompression_kind_ = 0;
}

void VG_Byte_Source::reset_source() {
  discard_read_ahead();
  position_ = 0;
  plain_since_ = 0;
  object_memory_ = 0;
  stream_held_ = 0;
  stream_shares_ = 1;
  decompressor_ = nullptr;
  lz_.reset();
  zlib_.reset();
}

VG_Result VG_Byte_Source::refill(size_t size) {
  return vg_catch_result([&]() -> VG_Result {
    VG_TRY(catch_up());
    while (window_->count() < size) {
      // What a read holds at once counts as its object's. The size asked for is only a claim, so
      // the check follows the bytes as they arrive; one chunk is what reading ahead takes anyway.
      if (size > kChunkSize)
        VG_TRY(check_object_memory(std::min(size, window_->count() + kChunkSize)));
      // `decode` may end the stretch and switch the window, so the kind and the window are looked
      // at afresh on each pass.
      VG_TRY(decompression_kind_ != 0 ? decode() : fetch_plain(size - raw_.count()));
    }
    shortage_reported_ = false;
    return VG_Result::Success;
  });
}

VG_Result VG_Byte_Source::catch_up() {
  while (unfetched_skip_ > 0) {
    if (window_->count() > 0) {
      unfetched_skip_ -= window_->take(std::min(unfetched_skip_, window_->count())).size();
    } else if (decompression_kind_ != 0) {
      VG_TRY(decode());
    } else {
      int64_t moved = 0;
      const VG_Result result = seek_raw(static_cast<int64_t>(unfetched_skip_), moved);
      // A seek may cover only part of the distance; that part is deducted even when the seek
      // fails, so a repeated call goes on from there.
      unfetched_skip_ -= static_cast<size_t>(moved);
      if (unfetched_skip_ == 0) break;
      VG_TRY(result);
      return VG_Result::Waiting_For_Data;
    }
  }
  return VG_Result::Success;
}

VG_Result VG_Byte_Source::fetch_plain(size_t needed) {
  // Room grows with what has arrived, not with what is claimed: with 200 KB of a 1 MB operand
  // present, this asks for 200 KB more, and never for less than a chunk.
  const size_t size = std::max(kChunkSize, std::min(needed, raw_.count()));
  needed = std::min(needed, size);
  size_t count = 0;
  const VG_Result result = read_raw(size, needed, count, raw_.make_room(size));
  raw_.commit(count);
  if (count >= needed) return VG_Result::Success;

  // A part of an operand is first of all a reason to wait, also when it had been read ahead.
  const bool has_new_part = count > 0 || (raw_.count() > 0 && !shortage_reported_);
  shortage_reported_ = true;
  if (has_new_part || result == VG_Result::Success) return VG_Result::Waiting_For_Data;
  return result;
}

VG_Result VG_Byte_Source::fetch_compressed() {
  size_t count = 0;
  VG_Result result = read_raw(kChunkSize, kChunkSize, count, raw_.make_room(kChunkSize));
  if (count == 0 && result == VG_Result::Read_Failed) {
    // A file knows that it is at its end only after a read has come back empty.
    result = read_raw(kChunkSize, kChunkSize, count, raw_.make_room(kChunkSize));
  }
  raw_.commit(count);
  if (count > 0) return VG_Result::Success;
  VG_TRY(result);
  return VG_Result::Waiting_For_Data;
}

VG_Result VG_Byte_Source::decode() {
  if (stretch_status_ == VG_Result::Decompression_Ended) return end_stretch();
  VG_TRY(stretch_status_);
  size_t produced = 0;
  stretch_status_ =
      decompressor_->decompress(raw_, kChunkSize, produced, decoded_.make_room(kChunkSize));
  decoded_.commit(produced);
  // No output and no error means the decompressor lacks input. Success here promises no decoded
  // bytes, only that the caller's loop may try again.
  if (produced == 0 && stretch_status_ == VG_Result::Success) return fetch_compressed();
  return VG_Result::Success;
}

VG_Result VG_Byte_Source::end_stretch() {
  if (raw_.count() == 0) VG_TRY(fetch_compressed());
  if (raw_.peek().front() != '}') return VG_Result::Corrupt_Data;
  raw_.take(1);
  // Decoded bytes not yet read still belong to the stretch: at position 1000 with 3 of them left,
  // plain data begins at 1003.
  plain_since_ = position_ + static_cast<int64_t>(decoded_.count());
  raw_.prepend(decoded_.take(decoded_.count()));  // An operand may straddle the stretch's end.
  window_ = &raw_;
  decompression_kind_ = 0;
  return VG_Result::Success;
}

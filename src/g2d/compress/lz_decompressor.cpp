/*
 * Decodes LZ tokens as a state machine that can stop at any byte, for lack of input or of room in
 * the buffer. `read_token` sets the literal count and match code, the literals are copied,
 * `read_match` turns the code into a position and length, and the match is copied out of the
 * history. All that is pending lives in members, so the next call resumes there.
 */
#include "g2d/compress/lz_decompressor.h"

#include "g2d/compress/history_text.h"

using Format = VG_LZ_Format;

VG_Result VG_LZ_DeCompressor::start(int32_t stream_version) {
  absolute_positions_ = stream_version < VG_Version::kLzPreload;
  // Streams whose writer preloaded no names need no case of their own: distances count back from
  // the newest byte, so extra bytes at the old end shift nothing.
  const VG_Bytes preload = absolute_positions_ ? VG_Bytes() : VG_History_Text::whole();
  // A stretch that did not fill the history has left the preload in place for the next one.
  const bool intact = preload_size_ == preload.size() && history_.count() < history_.kCapacity;
  preload_size_ = static_cast<uint32_t>(preload.size());
  history_.truncate(intact ? preload_size_ : 0);
  if (!intact) history_.add(preload);
  literals_left_ = match_code_ = match_left_ = 0;
  return VG_Result::Success;
}

VG_Result VG_LZ_DeCompressor::decompress(VG_Byte_Queue& input, size_t size, size_t& produced,
                                         uint8_t* buffer) {
  VG_Result result;
  size_t done = 0;
  while (done < size && result == VG_Result::Success) {
    if (literals_left_ > 0) {
      const VG_Bytes literals = input.take(std::min({literals_left_, size - done, input.count()}));
      if (literals.empty()) break;
      std::ranges::copy(literals, buffer + done);
      history_.add(literals);
      literals_left_ -= literals.size();
      done += literals.size();
    } else if (match_code_ > 0) {
      result = read_match(input);
    } else if (match_left_ > 0) {
      const std::span copied(buffer + done, std::min(match_left_, size - done));
      // The position counts all bytes ever added, so it stays right when a match is split over
      // several calls.
      for (uint8_t& byte : copied) byte = history_[match_position_++];
      history_.add(copied);
      match_left_ -= copied.size();
      done += copied.size();
    } else {
      result = read_token(input);
    }
  }
  produced = done;
  return result == VG_Result::Waiting_For_Data ? VG_Result() : result;
}

VG_Result VG_LZ_DeCompressor::read_token(VG_Byte_Queue& input) {
  if (input.count() == 0) return VG_Result::Waiting_For_Data;
  const uint8_t token = input.peek().front();
  const bool extended = (token & 0xF) == Format::kExtended;
  // Checked before anything is taken, so that a later call can read the whole token afresh.
  if (extended && input.count() < 2) return VG_Result::Waiting_For_Data;
  input.take(1);
  literals_left_ = (token & 0xFu) + (extended ? input.take(1).front() : 0u);
  match_code_ = token >> 4;
  return token == Format::kEndToken ? VG_Result::Decompression_Ended : VG_Result::Success;
}

VG_Result VG_LZ_DeCompressor::read_match(VG_Byte_Queue& input) {
  const bool extended = match_code_ == Format::kExtended;
  if (input.count() < sizeof(uint16_t) + extended) return VG_Result::Waiting_For_Data;
  const size_t length = match_code_ + Format::kLengthBias + (extended ? input.take(1).front() : 0u);
  const int64_t place = load_binary<uint16_t>(input.take(sizeof(uint16_t)).data());

  // With 1000 bytes of history, a distance of 3 gives 996, and a match of 4 just fits. The signed
  // type lets a distance that reaches too far back show as negative.
  const int64_t from_oldest = absolute_positions_ ? place : history_.count() - place - 1;
  if (from_oldest < 0 || static_cast<size_t>(from_oldest) + length > history_.count()) {
    return VG_Result::Corrupt_Data;
  }
  match_position_ = history_.oldest() + static_cast<uint32_t>(from_oldest);
  match_left_ = length;
  match_code_ = 0;
  return VG_Result::Success;
}

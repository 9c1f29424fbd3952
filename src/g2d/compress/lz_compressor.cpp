/*
 * Turns the input into LZ tokens. Each byte passes from the input into the index, either alone as
 * a waiting literal or as part of a match that the index found; a token carries the waiting
 * literals together with the match that follows them. Constructing the compressor fills a
 * preloaded index once, and each stretch starts from a copy of it.
 */
#include "g2d/compress/lz_compressor.h"

#include "g2d/compress/history_text.h"

namespace {

using Format = VG_LZ_Format;

constexpr uint32_t kMinMatch = 4;
constexpr int kMaxCandidates = 65;

// The first byte is the lowest of `four`.
uint32_t hash_of(uint32_t four) {
  const auto byte = [four](int number) { return four >> 8 * number & 0xFF; };
  // The result always fits the 65536 heads: the steps stay below 2048, 8192 and 65536 in turn,
  // since each shift leaves room for what the next byte adds.
  return ((byte(3) * 8 ^ byte(2)) * 4 ^ byte(1)) * 8 ^ byte(0);
}

VG_Bytes preload_for(int32_t version) {
  if (version < VG_Version::kLzPreload) return {};
  if (version < VG_Version::kLzPreloadsNames) return VG_History_Text::without_names();
  return VG_History_Text::whole();
}

}  // namespace

void VG_LZ_Compressor::Index::add(uint8_t byte) {
  history_.add(byte);
  // The newest byte enters at the top, so the oldest of the four ends up lowest, as `hash_of`
  // expects.
  last_four_ = last_four_ >> 8 | uint32_t{byte} << 24;
  if (history_.count() < kMinMatch) return;
  const uint32_t position = history_.end() - kMinMatch;
  uint32_t& head = heads_[hash_of(last_four_)];
  // An unused head is 0, while the first position is 131072. That step does not fit 16 bits, so it
  // is stored as 0 and ends the chain.
  const uint32_t step = position - head;
  steps_back_[position % VG_LZ_History::kCapacity] =
      step <= UINT16_MAX ? static_cast<uint16_t>(step) : 0;
  head = position;
}

VG_LZ_Compressor::Match VG_LZ_Compressor::Index::longest_match(VG_Bytes input) const {
  if (input.size() < kMinMatch) return {};
  input = input.first(std::min(input.size(), Format::kMaxMatch));
  // Starting at 3 makes 4 the shortest length that can replace it. Among equal lengths the newest
  // candidate stays, as only a longer one wins.
  Match best{0, kMinMatch - 1};
  uint32_t candidate = heads_[hash_of(load_binary<uint32_t>(input.data()))];
  for (int tried = 0; tried < kMaxCandidates && best.length < input.size(); ++tried) {
    const uint32_t available = history_.end() - candidate;
    // Older links of a chain may point at bytes that the ring has overwritten; everything behind
    // them is older still.
    if (available > history_.count()) break;
    const auto limit = static_cast<uint32_t>(std::min<size_t>(available, input.size()));
    uint32_t length = 0;
    while (length < limit && history_[candidate + length] == input[length]) ++length;
    if (length > best.length) best = {candidate, length};

    const uint16_t step = steps_back_[candidate % VG_LZ_History::kCapacity];
    if (step == 0) break;
    candidate -= step;
  }
  return best.length >= kMinMatch ? best : Match{};
}

VG_LZ_Compressor::VG_LZ_Compressor(Sink sink, int32_t target_version)
    : VG_Compressor(std::move(sink), VG_Compression_Code::kLz),
      absolute_positions_(target_version < VG_Version::kLzPreload) {
  for (uint8_t byte : preload_for(target_version)) preloaded_.add(byte);
}

VG_Result VG_LZ_Compressor::begin_stretch() {
  index_ = preloaded_;
  literals_.clear();
  return VG_Result::Success;
}

VG_Result VG_LZ_Compressor::encode(VG_Byte_Queue& input, bool finish) {
  output_.clear();
  // A match could still grow into bytes that have not come, so a longest match's worth waits.
  while (input.count() > (finish ? 0 : Format::kMaxMatch)) {
    if (const Match match = index_.longest_match(input.peek()); match.length > 0) {
      // The token must be put before the match enters the index: its distance counts from the
      // newest byte that a reader has then, which is the last literal.
      put_token(match);
      for (uint8_t byte : input.take(match.length)) index_.add(byte);
    } else {
      index_.add(literals_.emplace_back(input.take(1).front()));
      // 270 literals are the most that one token can count, 15 in its low half and 255 in the
      // extra byte.
      if (literals_.size() == Format::kMaxLiterals) put_token({});
    }
  }
  if (finish) {
    if (!literals_.empty()) put_token({});
    output_.push_back(Format::kEndToken);
  }
  return output_.empty() ? VG_Result() : sink_(output_);
}

// The waiting literals, then `match` unless it is empty.
void VG_LZ_Compressor::put_token(const Match& match) {
  const auto put = [this](size_t byte) { output_.push_back(static_cast<uint8_t>(byte)); };
  const size_t length_code = match.length > 0 ? match.length - Format::kLengthBias : 0;
  // With 20 literals and a match of 30, the length code is 27: the token byte is 0xFF, the extra
  // count 5 and the extra length 12.
  put(std::min(length_code, Format::kExtended) << 4 |
      std::min(literals_.size(), Format::kExtended));
  if (literals_.size() >= Format::kExtended) put(literals_.size() - Format::kExtended);
  output_.insert(output_.end(), literals_.begin(), literals_.end());
  literals_.clear();
  if (match.length == 0) return;

  if (length_code >= Format::kExtended) put(length_code - Format::kExtended);
  const VG_LZ_History& history = index_.history();
  const uint32_t place =
      absolute_positions_ ? match.position - history.oldest() : history.end() - 1 - match.position;
  put(place);
  put(place >> 8);
}

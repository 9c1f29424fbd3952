/*
 * Generates object identifiers by counting up from a starting UUID and writing each value as short
 * text. The start is random where the system can supply it, otherwise it comes from the clock. One
 * sequence serves all callers of `nextObjectId`.
 */
#include "kwxutil/object_id.h"

#include <random>
#include <string>

#include "os/clock.h"
#include "os/random.h"

namespace KWXUtil {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+_";
constexpr int kBitsPerCharacter = 6;

// For a machine without a random source: only the clock tells one run from another.
os::Guid uuidFromClock() {
  const uint32_t ticks = os::tickCount();
  os::Guid uuid{ticks >> 16, static_cast<uint16_t>(ticks >> 8), static_cast<uint16_t>(ticks)};
  std::minstd_rand generator(0);
  for (uint8_t& byte : uuid.data4) byte = static_cast<uint8_t>(generator());
  return uuid;
}

// Adds one with carry, from the last byte of `data4` up to its first, then through `data3` and
// `data2` to `data1`. If `data4` ends in 01 FF, it becomes 02 00.
void increment(os::Guid& counter) {
  for (auto byte = counter.data4.rbegin(); byte != counter.data4.rend(); ++byte) {
    if (++*byte != 0) return;
  }
  if (++counter.data3 == 0 && ++counter.data2 == 0) ++counter.data1;
}

std::string littleEndianBytes(const os::Guid& uuid) {
  std::string bytes;
  const auto add = [&bytes](auto part) {
    // Shifting puts the lowest byte first whatever the machine's own byte order.
    for (size_t i = 0; i < sizeof part; ++i) bytes += static_cast<char>(part >> 8 * i);
  };
  add(uuid.data1);
  add(uuid.data2);
  add(uuid.data3);
  for (const uint8_t byte : uuid.data4) add(byte);
  return bytes;
}

// Takes six bits at a time from the left. The byte 4D gives 010011, "T", and the last two bits are
// filled up to 010000, "Q". Sixteen bytes give 22 characters.
String unpaddedBase64(std::string_view bytes) {
  String text;
  uint32_t bits = 0;
  int pending = 0;
  for (const char byte : bytes) {
    // Older bits fall off the top harmlessly, since fewer than 14 are still needed.
    bits = bits << 8 | static_cast<unsigned char>(byte);
    for (pending += 8; pending >= kBitsPerCharacter; pending -= kBitsPerCharacter) {
      text += kAlphabet[(bits >> (pending - kBitsPerCharacter)) % kAlphabet.size()];
    }
  }
  if (pending > 0) text += kAlphabet[(bits << (kBitsPerCharacter - pending)) % kAlphabet.size()];
  return text;
}

}  // namespace

ObjectIdSequence::ObjectIdSequence() {
  const auto random = os::createUuid();
  counter_ = random ? *random : uuidFromClock();
}

String ObjectIdSequence::next() {
  // The text is taken before counting on, so the starting value itself is the first identifier.
  String identifier = unpaddedBase64(littleEndianBytes(counter_));
  increment(counter_);
  return identifier;
}

String nextObjectId() {
  static ObjectIdSequence sequence;
  return sequence.next();
}

}  // namespace KWXUtil

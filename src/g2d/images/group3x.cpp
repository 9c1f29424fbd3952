/*
 * Turns rows of one-bit pixels into run-length codes. encode_group3x walks each row, end_of_run
 * finds where the colour changes, put_run picks the codes for the length, and Bit_Writer packs
 * them into bytes. The colour is not stored: it alternates within a row from white on, so a row
 * that begins black starts with a white run of 0. The code tables are built from text at compile
 * time.
 */
#include "g2d/images/group3x.h"

#include <algorithm>

namespace {

// The bit that is sent first is the lowest.
struct Code {
  uint32_t bits = 0;
  uint32_t length = 0;
};

// Each code is written first bit first and followed by a space.
template <size_t Count>
consteval std::array<Code, Count> codes(std::string_view text) {
  std::array<Code, Count> table{};
  size_t next = 0;
  for (char character : text) {
    // A text with more codes than Count makes at() throw, which stops the compilation.
    Code& code = table.at(next);
    if (character == ' ') {
      ++next;
    } else {
      // The first character lands in bit 0, so "0111" becomes bits 14 and length 4.
      code.bits |= uint32_t{character == '1'} << code.length++;
    }
  }
  return table;
}

// Runs of 0 to 63.
constexpr auto kWhiteTerminating = codes<64>(
    "00110101 000111 0111 1000 1011 1100 1110 1111 10011 10100 00111 01000 001000 000011 110100 "
    "110101 101010 101011 0100111 0001100 0001000 0010111 0000011 0000100 0101000 0101011 "
    "0010011 0100100 0011000 00000010 00000011 00011010 00011011 00010010 00010011 00010100 "
    "00010101 00010110 00010111 00101000 00101001 00101010 00101011 00101100 00101101 00000100 "
    "00000101 00001010 00001011 01010010 01010011 01010100 01010101 00100100 00100101 01011000 "
    "01011001 01011010 01011011 01001010 01001011 00110010 00110011 00110100 ");
constexpr auto kBlackTerminating = codes<64>(
    "0000110111 010 11 10 011 0011 0010 00011 000101 000100 0000100 0000101 0000111 00000100 "
    "00000111 000011000 0000010111 0000011000 0000001000 00001100111 00001101000 00001101100 "
    "00000110111 00000101000 00000010111 00000011000 000011001010 000011001011 000011001100 "
    "000011001101 000001101000 000001101001 000001101010 000001101011 000011010010 000011010011 "
    "000011010100 000011010101 000011010110 000011010111 000001101100 000001101101 000011011010 "
    "000011011011 000001010100 000001010101 000001010110 000001010111 000001100100 000001100101 "
    "000001010010 000001010011 000000100100 000000110111 000000111000 000000100111 000000101000 "
    "000001011000 000001011001 000000101011 000000101100 000001011010 000001100110 000001100111 ");

// Runs of 64, 128, ... 1728.
constexpr auto kWhiteMakeup = codes<27>(
    "11011 10010 010111 0110111 00110110 00110111 01100100 01100101 01101000 01100111 011001100 "
    "011001101 011010010 011010011 011010100 011010101 011010110 011010111 011011000 011011001 "
    "011011010 011011011 010011000 010011001 010011010 011000 010011011 ");
constexpr auto kBlackMakeup = codes<27>(
    "0000001111 000011001000 000011001001 000001011011 000000110011 000000110100 000000110101 "
    "0000001101100 0000001101101 0000001001010 0000001001011 0000001001100 0000001001101 "
    "0000001110010 0000001110011 0000001110100 0000001110101 0000001110110 0000001110111 "
    "0000001010010 0000001010011 0000001010100 0000001010101 0000001011010 0000001011011 "
    "0000001100100 0000001100101 ");

// Runs of 1792, 1856, ... 2560.
constexpr auto kSharedMakeup = codes<13>(
    "00000001000 00000001100 00000001101 000000010010 000000010011 000000010100 000000010101 "
    "000000010110 000000010111 000000011100 000000011101 000000011110 000000011111 ");

constexpr Code kRowPrefix = {0, 2};
constexpr size_t kMakeupStep = 64;
constexpr size_t kLongestMakeup = 2560;

class Bit_Writer {
 public:
  void put(Code code) {
    // Fewer than 8 bits are pending between calls, and the longest code has 13, so at most 20 of
    // the 32 bits are in use.
    pending_ |= code.bits << pending_count_;
    for (pending_count_ += code.length; pending_count_ >= 8; pending_count_ -= 8, pending_ >>= 8) {
      bytes_.push_back(static_cast<uint8_t>(pending_));
    }
  }

  std::vector<uint8_t> finish() {
    // The unused high bits of the last byte stay zero.
    if (pending_count_ > 0) bytes_.push_back(static_cast<uint8_t>(pending_));
    return std::move(bytes_);
  }

 private:
  std::vector<uint8_t> bytes_;
  uint32_t pending_ = 0;
  uint32_t pending_count_ = 0;
};

void put_run(Bit_Writer& out, size_t length, bool black, bool ends_row) {
  const auto& makeup = black ? kBlackMakeup : kWhiteMakeup;
  size_t left = length;
  while (left >= kMakeupStep) {
    // Takes the longest make-up code that fits. A run of 3000 is 2560 (steps 40, the last shared
    // code), then 384 (steps 6), then the terminating code for 56.
    const size_t steps = std::min(left, kLongestMakeup) / kMakeupStep;
    out.put(steps <= makeup.size() ? makeup[steps - 1] : kSharedMakeup[steps - 1 - makeup.size()]);
    left -= steps * kMakeupStep;
  }
  // A run of 64 inside a row is a make-up code and the code for 0; at the end of the row the
  // make-up code is enough.
  if (ends_row && left == 0 && length > 0) return;
  out.put((black ? kBlackTerminating : kWhiteTerminating)[left]);
}

// The first column from `column` on that has the other colour, or `columns`.
size_t end_of_run(VG_Bytes row, size_t column, size_t columns, bool black) {
  // All ones or all zeros read alike in either byte order, so eight bytes can be compared at once.
  const uint64_t same = black ? UINT64_MAX : 0;
  while (column < columns) {
    const size_t byte = column / 8;
    if (column % 8 == 0 && byte + 8 <= row.size() && load_binary<uint64_t>(&row[byte]) == same) {
      column += 64;
    } else if (const auto changes = static_cast<uint8_t>((row[byte] ^ same) << column % 8)) {
      // The shift drops the pixels before `column`, so the leading zeros count what remains of the
      // run. In the byte 00011000, white from 0 ends at 3; black from 3 leaves 00111000 and ends
      // at 5.
      column += static_cast<size_t>(std::countl_zero(changes));
      break;
    } else {
      column = 8 * (byte + 1);
    }
  }
  // The bits that pad the last byte may have carried the run past the row.
  return std::min(column, columns);
}

}  // namespace

std::vector<uint8_t> encode_group3x(VG_Bytes pixels, size_t rows, size_t columns) {
  const size_t row_size = bitonal_row_size(columns);
  Bit_Writer out;
  for (size_t number = 0; number < rows; ++number) {
    // Needs rows * row_size bytes of pixels; for images, check_for_writing sees to that.
    const VG_Bytes row = pixels.subspan(number * row_size, row_size);
    out.put(kRowPrefix);
    bool black = false;
    for (size_t column = 0; column < columns; black = !black) {
      const size_t end = end_of_run(row, column, columns, black);
      put_run(out, end - column, black, end == columns);
      column = end;
    }
  }
  return out.finish();
}

/*
 * Writes point lists as binary deltas or as absolute ASCII text. The binary writer first chooses
 * one width for the whole list, then writes the opcode, the counts and the deltas, and leaves the
 * file's last point at the end of the list for whatever follows.
 */
#include "g2d/drawables/point_lists.h"

#include <algorithm>

#include "g2d/drawables/origin.h"
#include "g2d/io/stream_file.h"

namespace {

constexpr size_t kPointsPerLine = 4;
constexpr size_t kPointsPerWrite = 256;
constexpr size_t kFewestPointsWorthAnOrigin = 3;

// Whether every delta but the first fits 16 bits.
bool rest_fit_16(VG_Points points) {
  uint32_t high_bits = 0;  // Gathered without a branch, so that the loop is vectorised.
  for (size_t i = 1; i < points.size(); ++i) {
    const VG_Logical_Point delta = points[i] - points[i - 1];
    // Subtracting INT16_MIN maps -32768..32767 to 0..65535, so a delta outside that range sets a
    // bit above the low 16. For example, 32768 becomes 65536, and -32769 becomes 0xFFFFFFFF.
    high_bits |= static_cast<uint32_t>(wrapping_subtract(delta.x, INT16_MIN) |
                                       wrapping_subtract(delta.y, INT16_MIN));
  }
  return high_bits <= UINT16_MAX;
}

template <class Coordinate>
VG_Result write_deltas(VG_Stream_File& file, VG_Points points, std::span<const VG_RGBA32> colors) {
  std::array<uint8_t, kPointsPerWrite*(2 * sizeof(Coordinate) + sizeof(VG_RGBA32))> bytes;
  // Must be fetched before the next line moves the last point, or the first delta would count from
  // the end of the list.
  VG_Logical_Point previous = file.last_point();
  file.set_last_point(points.back());
  for (size_t i = 0; i < points.size();) {
    uint8_t* next = bytes.data();
    // Batches limit the stack buffer: 600 points go out as 256, 256 and 88.
    for (const size_t end = std::min(i + kPointsPerWrite, points.size()); i < end; ++i) {
      const VG_Logical_Point delta = points[i] - std::exchange(previous, points[i]);
      next = store_binary(next, static_cast<Coordinate>(delta.x));
      next = store_binary(next, static_cast<Coordinate>(delta.y));
      if (!colors.empty()) next = store_binary(next, file.rgba_bytes(colors[i]));
    }
    VG_TRY(file.write(VG_Bytes(bytes.data(), next)));
  }
  return VG_Result::Success;
}

}  // namespace

VG_Result write_binary_point_list(VG_Stream_File& file, VG_Binary_Opcodes opcodes,
                                  std::span<const int32_t> counts, VG_Points points,
                                  std::span<const VG_RGBA32> colors) {
  const bool first_fits_16 = fits_16_bits(points.front() - file.last_point());
  // An Origin costs nine bytes, an opcode and two 32-bit coordinates, while 16-bit deltas save
  // four bytes a point. Two points would save only eight, three save twelve.
  const bool short_form =
      (first_fits_16 || points.size() >= kFewestPointsWorthAnOrigin) && rest_fit_16(points);
  // This also makes the first point the file's last point, so the first delta becomes zero and
  // fits.
  if (short_form && !first_fits_16) VG_TRY(VG_Origin::write_origin(file, points.front()));
  VG_TRY(file.write_byte(short_form ? opcodes.with_16_bits : opcodes.with_32_bits));
  for (int32_t count : counts) VG_TRY(file.write_count(count));
  return short_form ? write_deltas<int16_t>(file, points, colors)
                    : write_deltas<int32_t>(file, points, colors);
}

VG_Result write_ascii_point_list(VG_Stream_File& file, char letter, VG_Points points) {
  VG_TRY(file.write_deeper_line(letter, ' ', points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    // Points 0 to 3 stay on the line of the letter and the count; 4, 8 and so on begin new lines.
    const bool begins_line = i > 0 && i % kPointsPerLine == 0;
    VG_TRY(begins_line ? file.write_deeper_line("    ", points[i])
                       : file.write_text(' ', points[i]));
  }
  return VG_Result::Success;
}

#pragma once

// How a list of points is written. In the binary forms each point is the difference from the one
// before it, in 16 or 32 bits, and the first starts from the file's last point. The ASCII forms are
// absolute and leave the last point alone.

#include <array>
#include <cstdint>
#include <span>

#include "g2d/values/geometry.h"
#include "g2d/values/result.h"
#include "g2d/values/rgba.h"

class VG_Stream_File;

using VG_Points = std::span<const VG_Logical_Point>;

// The two binary opcodes of a drawable.
struct VG_Binary_Opcodes {
  uint8_t with_32_bits;
  uint8_t with_16_bits;
};

constexpr bool fits_16_bits(int32_t value) { return value >= INT16_MIN && value <= INT16_MAX; }
constexpr bool fits_16_bits(VG_Logical_Point delta) {
  return fits_16_bits(delta.x) && fits_16_bits(delta.y);
}
constexpr std::array<int16_t, 2> low_halves(VG_Logical_Point delta) {
  return {static_cast<int16_t>(delta.x), static_cast<int16_t>(delta.y)};
}

// The opcode, a count field for each of `counts`, and at least one point; each point is followed by
// its colour if there are `colors`. The 16-bit form is taken when it can be, after an Origin if
// that saves it for three points or more.
VG_Result write_binary_point_list(VG_Stream_File& file, VG_Binary_Opcodes opcodes,
                                  std::span<const int32_t> counts, VG_Points points,
                                  std::span<const VG_RGBA32> colors = {});

// The letter, the count and the points.
VG_Result write_ascii_point_list(VG_Stream_File& file, char letter, VG_Points points);

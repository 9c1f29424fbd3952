#pragma once

#include <array>
#include <cstdint>
#include <limits>

struct VG_Logical_Point {
  int32_t x = 0;
  int32_t y = 0;

  friend bool operator==(const VG_Logical_Point&, const VG_Logical_Point&) = default;
};

// Sums and differences of coordinates wrap modulo 2^32, so any two points have a delta.
constexpr int32_t wrapping_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapping_subtract(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr VG_Logical_Point operator+(VG_Logical_Point a, VG_Logical_Point b) {
  return {wrapping_add(a.x, b.x), wrapping_add(a.y, b.y)};
}
constexpr VG_Logical_Point operator-(VG_Logical_Point a, VG_Logical_Point b) {
  return {wrapping_subtract(a.x, b.x), wrapping_subtract(a.y, b.y)};
}

// Of a quadrilateral.
using VG_Corners = std::array<VG_Logical_Point, 4>;

struct VG_Logical_Box {
  VG_Logical_Point minimum;
  VG_Logical_Point maximum;

  // The box that contains nothing, and that any point extends to exactly itself.
  static constexpr VG_Logical_Box empty() {
    using Limits = std::numeric_limits<int32_t>;
    return {{Limits::max(), Limits::max()}, {Limits::min(), Limits::min()}};
  }

  void extend(VG_Logical_Point point);

  friend bool operator==(const VG_Logical_Box&, const VG_Logical_Box&) = default;
};

// Truncates toward zero and clamps to the 32-bit range. A NaN gives 0.
int32_t clamp_to_int32(double value);

// Scale, then translation, then a rotation by a multiple of 90 degrees.
struct VG_Transform {
  VG_Logical_Point translation;
  double scale_x = 1.0;
  double scale_y = 1.0;
  int32_t rotation = 0;
};

// Both throw Internal_Error unless the rotation is 0, 90, 180 or 270.
VG_Logical_Point transform_point(VG_Logical_Point point, const VG_Transform& transform);
VG_Logical_Point transform_point_in_place(VG_Logical_Point& point, const VG_Transform& transform);

// Adds the whole quarter turns of the transform to an angle that counts 65,536 to the turn.
constexpr uint16_t transform_angle(uint16_t angle, const VG_Transform& transform) {
  return static_cast<uint16_t>(angle + transform.rotation / 90 % 4 * 16384);
}

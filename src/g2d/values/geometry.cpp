/*
 * Grows boxes and transforms points, bringing scaled coordinates back into 32 bits through one
 * clamp.
 */
#include "g2d/values/geometry.h"

#include <algorithm>
#include <cmath>

#include "g2d/values/result.h"

using Limits = std::numeric_limits<int32_t>;

void VG_Logical_Box::extend(VG_Logical_Point point) {
  minimum = {std::min(minimum.x, point.x), std::min(minimum.y, point.y)};
  maximum = {std::max(maximum.x, point.x), std::max(maximum.y, point.y)};
}

int32_t clamp_to_int32(double value) {
  // `std::clamp` would let a NaN through, and converting that to an integer is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

VG_Logical_Point transform_point(VG_Logical_Point point, const VG_Transform& transform) {
  const int32_t u = clamp_to_int32(point.x * transform.scale_x + transform.translation.x);
  const int32_t v = clamp_to_int32(point.y * transform.scale_y + transform.translation.y);
  // Mirrors within the non-negative range instead of negating: 20 becomes 2147483627, so (10, 20)
  // turned by 90 degrees is (2147483627, 10). A negative value wraps around.
  const auto mirrored = [](int32_t value) { return wrapping_subtract(Limits::max(), value); };
  switch (transform.rotation) {
    case 0:
      return {u, v};
    case 90:
      return {mirrored(v), u};
    case 180:
      return {mirrored(u), mirrored(v)};
    case 270:
      return {v, mirrored(u)};
    default:
      throw VG_Result(VG_Result::Internal_Error);
  }
}

VG_Logical_Point transform_point_in_place(VG_Logical_Point& point, const VG_Transform& transform) {
  return point = transform_point(point, transform);
}

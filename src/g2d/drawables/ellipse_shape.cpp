/*
 * Does the geometry of an elliptical arc: it applies a transform to the shape and finds points
 * whose bounding box encloses the arc. Those points are the two ends and whichever of the four
 * outermost points of the full ellipse lie on the arc, as angle_in_arc decides.
 */
#include "g2d/drawables/ellipse_shape.h"

#include <cmath>

namespace {

constexpr double kTurnInRadians = 6.283185308;

// Both steps are rounded to single precision.
double radians(uint32_t angle) {
  const auto turns = static_cast<float>(angle / double{VG_Ellipse_Shape::kFullTurn});
  return static_cast<float>(turns * kTurnInRadians);
}

struct Offset {
  double x;
  double y;
};

}  // namespace

bool angle_in_arc(double angle, double first, double second) {
  // Measures how far the angle lies along the arc from its first end, in either direction. fmod
  // keeps the sign, so a turn is added to negative results: on an arc from 6.0 to 7.0, the angle
  // 0.2 gives -5.8, then about 0.48, and lies on it.
  double along = std::fmod(first < second ? angle - first : first - angle, kTurnInRadians);
  if (along < 0) along += kTurnInRadians;
  return along <= std::abs(second - first);
}

VG_Ellipse_Shape VG_Ellipse_Shape::transformed(const VG_Transform& transform) const {
  VG_Ellipse_Shape shape = *this;
  shape.center = transform_point(center, transform);
  // A mirroring scale must not make a radius negative: 100 scaled by -2 gives 200.
  shape.major = clamp_to_int32(std::abs(major * transform.scale_x));
  shape.minor = clamp_to_int32(std::abs(minor * transform.scale_y));
  shape.tilt = transform_angle(tilt, transform);
  return shape;
}

std::vector<VG_Logical_Point> VG_Ellipse_Shape::extreme_points() const {
  // The two half axes, as vectors.
  const Offset a = {major * std::cos(radians(tilt)), major * std::sin(radians(tilt))};
  const Offset b = {minor * -std::sin(radians(tilt)), minor * std::cos(radians(tilt))};
  const auto offset_at = [&](double angle) {
    return Offset{std::trunc(a.x * std::cos(angle) + b.x * std::sin(angle)),
                  std::trunc(a.y * std::cos(angle) + b.y * std::sin(angle))};
  };

  std::vector<VG_Logical_Point> points;
  const auto add = [&](double x, double y) {
    points.push_back({clamp_to_int32(center.x + x), clamp_to_int32(center.y + y)});
  };
  const double first = radians(start);
  // Equal angles mean the whole ellipse here, not an empty arc.
  const double second = radians(end == start ? end + kFullTurn : end);
  const Offset from = offset_at(first);
  for (const Offset tip : {from, offset_at(second)}) {
    add(tip.x, tip.y);
    add(tip.x + 1, tip.y + 1);
  }

  const auto on_arc = [&](double angle) { return angle_in_arc(angle, first, second); };
  const double rightmost = std::atan2(b.x, a.x);
  const double topmost = std::atan2(b.y, a.y);
  const Offset reach = {std::hypot(a.x, b.x), std::hypot(a.y, b.y)};
  // The other coordinate is borrowed from the start of the arc, which is in the box already, so
  // each of these points widens the box in one direction only.
  if (on_arc(rightmost)) add(reach.x + 1, from.y + 1);
  if (on_arc(rightmost + kTurnInRadians / 2)) add(-reach.x, from.y);
  if (on_arc(topmost)) add(from.x + 1, reach.y + 1);
  if (on_arc(topmost + kTurnInRadians / 2)) add(from.x, -reach.y);
  return points;
}

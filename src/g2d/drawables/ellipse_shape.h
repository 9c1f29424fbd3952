#pragma once

#include <cstdint>
#include <vector>

#include "g2d/values/geometry.h"

// An ellipse, a circle, or an arc of one. Angles count kFullTurn to the turn.
struct VG_Ellipse_Shape {
  static constexpr uint32_t kFullTurn = 65536;

  VG_Logical_Point center;
  int32_t major = 0;
  int32_t minor = 0;
  uint16_t start = 0;
  uint32_t end = kFullTurn;  // Equal to the start, it means a full turn too.
  uint16_t tilt = 0;         // Of the major axis.

  bool is_circle() const { return major == minor; }
  // Each radius follows the scale of one axis, whatever the tilt.
  VG_Ellipse_Shape transformed(const VG_Transform& transform) const;
  // Points whose bounding box holds the arc.
  std::vector<VG_Logical_Point> extreme_points() const;

  friend bool operator==(const VG_Ellipse_Shape&, const VG_Ellipse_Shape&) = default;
};

// In radians. The arc runs from `first` to `second`, in either direction.
bool angle_in_arc(double angle, double first, double second);

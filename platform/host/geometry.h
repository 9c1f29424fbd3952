#pragma once

#include <cmath>

// How far apart two values may be and still count as the same.
struct MxGeTol {
  double point = 1e-10;
  double vector = 1e-10;
};

struct MxGeContext {
  static constexpr MxGeTol gTol{};
};

struct MxGePoint2d {
  double x = 0;
  double y = 0;

  bool isEqualTo(const MxGePoint2d& other, const MxGeTol& tolerance = MxGeContext::gTol) const {
    return std::hypot(x - other.x, y - other.y) <= tolerance.point;
  }
};

struct MxGePoint3d {
  double x = 0;
  double y = 0;
  double z = 0;

  bool isEqualTo(const MxGePoint3d& other, const MxGeTol& tolerance = MxGeContext::gTol) const {
    return std::hypot(x - other.x, y - other.y, z - other.z) <= tolerance.point;
  }
};

struct MxGeVector3d {
  double x = 0;
  double y = 0;
  double z = 0;

  bool isEqualTo(const MxGeVector3d& other, const MxGeTol& tolerance = MxGeContext::gTol) const {
    return std::hypot(x - other.x, y - other.y, z - other.z) <= tolerance.vector;
  }
};

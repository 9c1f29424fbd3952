#pragma once

#include <string_view>

#include "g2d/drawables/point_set.h"
#include "g2d/values/allocator.h"

// Points with a colour each. In the stream every point is followed by its colour.
class VG_Gouraud_Point_Set : private VG_Point_Set {
 public:
  VG_Gouraud_Point_Set() = default;
  // Throws Usage_Error unless there are as many colours as points.
  VG_Gouraud_Point_Set(VG_Points points, VG_Vector<VG_RGBA32> colors);

  using VG_Point_Set::count;
  using VG_Point_Set::points;
  using VG_Point_Set::transform;
  const VG_Vector<VG_RGBA32>& colors() const { return colors_; }

  // Without points it writes nothing. `name` is that of the ASCII form, without its "(".
  VG_Result write(VG_Stream_File& file, std::string_view name, VG_Binary_Opcodes opcodes) const;

  VG_Reading read_16(VG_Stream_File& file);
  VG_Reading read_32(VG_Stream_File& file);
  // Leaves the closing parenthesis.
  VG_Reading read_ascii(VG_Stream_File& file);

 private:
  template <class Coordinate>
  VG_Reading read_vertices(VG_Stream_File& file);

  VG_Vector<VG_RGBA32> colors_;
};

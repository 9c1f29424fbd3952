/*
 * Declares the marker drawable, which leaves its points to the base class and adds how they are
 * written, deferred, merged and read.
 */
#pragma once

#include "g2d/drawables/point_set_drawable.h"

// A marker at each point. Polymarkers in a row are merged.
class VG_Polymarker final : public VG_Point_Set_Drawable {
 public:
  VG_Polymarker() = default;
  explicit VG_Polymarker(VG_Points points, bool copy = true)
      : VG_Point_Set_Drawable(points, copy) {}

  VG_Type_Id type_id() const override { return VG_Type_Id::Polymarker; }

  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result defer(VG_Stream_File& file) override { return defer_as<VG_Polymarker>(file); }
  VG_Result emit(VG_Stream_File& file) override;
  // Returns true only when points of `other` were appended to this set.
  bool merge(const VG_Drawable& other) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

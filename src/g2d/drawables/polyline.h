#pragma once

#include "g2d/drawables/point_set_drawable.h"

// Connected line segments. Polylines that share an end are merged. A single segment has opcodes of
// its own; longer ones share theirs with polygons, so writing them turns the fill off.
class VG_Polyline final : public VG_Point_Set_Drawable {
 public:
  VG_Polyline() = default;
  explicit VG_Polyline(VG_Points points, bool copy = true) : VG_Point_Set_Drawable(points, copy) {}

  VG_Type_Id type_id() const override { return VG_Type_Id::Polyline; }

  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result defer(VG_Stream_File& file) override { return defer_as<VG_Polyline>(file); }
  VG_Result emit(VG_Stream_File& file) override;
  bool merge(const VG_Drawable& other) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_segment(const VG_Opcode& opcode, VG_Stream_File& file);
  VG_Result emit_segment(VG_Stream_File& file) const;
};

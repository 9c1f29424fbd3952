/*
 * A point-set drawable that is written directly, without defer or merge of its own, so polygons
 * written in a row stay separate in the stream.
 */
#pragma once

#include "g2d/drawables/point_set_drawable.h"

// A filled area. Writing it turns the fill on.
class VG_Polygon final : public VG_Point_Set_Drawable {
 public:
  VG_Polygon() = default;
  explicit VG_Polygon(VG_Points points, bool copy = true) : VG_Point_Set_Drawable(points, copy) {}

  VG_Type_Id type_id() const override { return VG_Type_Id::Polygon; }

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

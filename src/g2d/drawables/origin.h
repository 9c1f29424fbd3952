#pragma once

#include "g2d/model/object.h"
#include "g2d/values/geometry.h"

// Moves the base of relative coordinates. It is binary even in ASCII output, and never transformed.
class VG_Origin final : public VG_Object {
 public:
  explicit VG_Origin(VG_Logical_Point point = {}) : point_(point) {}

  VG_Type_Id type_id() const override { return VG_Type_Id::Origin; }
  VG_Logical_Point point() const { return point_; }

  VG_Result write_object(VG_Stream_File& file) override { return write_origin(file, point_); }
  VG_Result apply(VG_Stream_File& file) override;
  // Still moves the base: every later coordinate depends on it.
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override;

  // With `make_last`, `point` also becomes the file's last point, as it does for a reader.
  static VG_Result write_origin(VG_Stream_File& file, VG_Logical_Point point,
                                bool make_last = true);

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  VG_Logical_Point point_;
};

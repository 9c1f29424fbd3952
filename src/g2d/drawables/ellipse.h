#pragma once

#include "g2d/drawables/ellipse_shape.h"
#include "g2d/model/drawable.h"

// The filled and the outline class share their opcodes; a reader tells them apart by the fill.
//
// After a read the end angle lies beyond the start (but streams up to version 0.30 keep equal
// angles). The tilt of a circle travels as part of its angles.
class VG_Ellipse : public VG_Drawable {
 public:
  explicit VG_Ellipse(const VG_Ellipse_Shape& shape = {}) : shape_(shape) {}

  const VG_Ellipse_Shape& shape() const { return shape_; }
  // Once: an ellipse that has been transformed stays as it is, also when it is written.
  void transform(const VG_Transform& transform);

  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) final {
    return skip_ascii_or_read(opcode, file);
  }
  void extend_bounds(VG_Stream_File& file) final;

 protected:
  VG_Result write_ellipse(VG_Stream_File& file, bool filled) const;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) final;

  VG_Ellipse_Shape shape_;
  bool transformed_ = false;
};

class VG_Filled_Ellipse final : public VG_Ellipse {
 public:
  using VG_Ellipse::VG_Ellipse;

  VG_Type_Id type_id() const override { return VG_Type_Id::Filled_Ellipse; }
  VG_Result write_object(VG_Stream_File& file) override { return write_ellipse(file, true); }
};

class VG_Outline_Ellipse final : public VG_Ellipse {
 public:
  using VG_Ellipse::VG_Ellipse;

  VG_Type_Id type_id() const override { return VG_Type_Id::Outline_Ellipse; }
  VG_Result write_object(VG_Stream_File& file) override { return write_ellipse(file, false); }
};

#pragma once

#include "g2d/drawables/gouraud_point_set.h"
#include "g2d/model/drawable.h"

// A drawable whose colour runs from each point to the next. It is never merged.
class VG_Gouraud_Drawable : public VG_Drawable {
 public:
  VG_Gouraud_Drawable() = default;
  // Throws Usage_Error unless there are as many colours as points.
  VG_Gouraud_Drawable(VG_Points points, VG_Vector<VG_RGBA32> colors)
      : point_set_(points, std::move(colors)) {}

  VG_Points points() const { return point_set_.points(); }
  const VG_Vector<VG_RGBA32>& colors() const { return point_set_.colors(); }

  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override {
    return skip_ascii_or_read(opcode, file);
  }
  // The line weight does not count.
  void extend_bounds(VG_Stream_File& file) final;
  size_t read_claim() const final {
    return points().size() * (sizeof(VG_Logical_Point) + sizeof(VG_RGBA32));
  }

 protected:
  VG_Reading read_point_set(const VG_Opcode& opcode, VG_Stream_File& file,
                            VG_Binary_Opcodes opcodes);

  VG_Gouraud_Point_Set point_set_;
};

// Writing it turns the fill off. Without points it writes nothing.
class VG_Gouraud_Polyline final : public VG_Gouraud_Drawable {
 public:
  using VG_Gouraud_Drawable::VG_Gouraud_Drawable;

  VG_Type_Id type_id() const override { return VG_Type_Id::Gouraud_Polyline; }
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

// A strip of triangles. Writing it turns the fill on. With fewer than three points, or for a target
// below version 6.00, it writes nothing.
class VG_Gouraud_Polytriangle final : public VG_Gouraud_Drawable {
 public:
  using VG_Gouraud_Drawable::VG_Gouraud_Drawable;

  VG_Type_Id type_id() const override { return VG_Type_Id::Gouraud_Polytriangle; }
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

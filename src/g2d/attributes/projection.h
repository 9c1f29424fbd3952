#pragma once

#include "g2d/attributes/simple_attribute.h"

enum class VG_Projection_Mode { Normal = 0, Stretch = 1, Chop = 2 };

// How the drawing is fitted into a window. It is never synchronised, and reading it has no effect.
class VG_Projection final
    : public VG_Simple_Attribute<VG_Projection, VG_Type_Id::Projection, VG_Projection_Mode> {
 public:
  explicit VG_Projection(VG_Projection_Mode mode = VG_Projection_Mode::Normal)
      : VG_Simple_Attribute(mode) {}

  VG_Result apply(VG_Stream_File&) override { return VG_Result::Success; }
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

#pragma once

#include "g2d/attributes/color.h"
#include "g2d/attributes/simple_attribute.h"

// The colour behind the drawing. Only streams below version 6.00 carry it: for later targets
// `write` succeeds and writes nothing.
class VG_Background final
    : public VG_Simple_Attribute<VG_Background, VG_Type_Id::Background, VG_Color> {
 public:
  explicit VG_Background(const VG_Color& color = VG_Color(VG_RGBA32(0, 0, 0)))
      : VG_Simple_Attribute(color) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

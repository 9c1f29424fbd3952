#pragma once

#include <array>

#include "g2d/attributes/simple_attribute.h"

// Four flags for the rendering of pen patterns. The format gives them no names.
class VG_PenPat_Options final
    : public VG_Simple_Attribute<VG_PenPat_Options, VG_Type_Id::PenPat_Options,
                                 std::array<bool, 4>> {
 public:
  explicit VG_PenPat_Options(std::array<bool, 4> flags = {true, true, true, false})
      : VG_Simple_Attribute(flags) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

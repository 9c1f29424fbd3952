#pragma once

#include <optional>

#include "g2d/attributes/simple_attribute.h"
#include "g2d/values/geometry.h"

// The four corners of what is drawn, or none. Writing it for version 6.00 or later is Usage_Error.
class VG_Inked_Area final
    : public VG_Simple_Attribute<VG_Inked_Area, VG_Type_Id::Inked_Area, std::optional<VG_Corners>> {
 public:
  explicit VG_Inked_Area(std::optional<VG_Corners> bounds = {}) : VG_Simple_Attribute(bounds) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

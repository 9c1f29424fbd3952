#pragma once

#include <cstdint>

#include "g2d/attributes/simple_attribute.h"

// One of the predefined line patterns, 0 to 31. It displaces the dash pattern in force. An unknown
// name reads as Solid.
class VG_Line_Pattern final
    : public VG_Simple_Attribute<VG_Line_Pattern, VG_Type_Id::Line_Pattern, int32_t> {
 public:
  static constexpr int32_t kSolid = 1;

  explicit VG_Line_Pattern(int32_t id = kSolid) : VG_Simple_Attribute(id) {}

  VG_Result sync(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

#pragma once

#include "g2d/attributes/simple_attribute.h"

// Whether the opcodes of polygons and ellipses stand for areas or for outlines.
class VG_Fill final : public VG_Simple_Attribute<VG_Fill, VG_Type_Id::Fill, bool> {
 public:
  explicit VG_Fill(bool on = false) : VG_Simple_Attribute(on) {}

  bool is_on() const { return value_; }

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

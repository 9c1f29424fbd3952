/*
 * Declares a one-flag attribute, visible by default, that adds its own stream form and leaves
 * holding the value to its base.
 */
#pragma once

#include "g2d/attributes/simple_attribute.h"

// Whether drawables are shown.
class VG_Visibility final
    : public VG_Simple_Attribute<VG_Visibility, VG_Type_Id::Visibility, bool> {
 public:
  explicit VG_Visibility(bool visible = true) : VG_Simple_Attribute(visible) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

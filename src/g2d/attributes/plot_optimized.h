/*
 * Declares an attribute of one flag that takes its storage, comparison and skipping from
 * `VG_Simple_Attribute` and adds its own writing and reading.
 */
#pragma once

#include "g2d/attributes/simple_attribute.h"

// Whether the drawing was prepared for plotting.
class VG_Plot_Optimized final
    : public VG_Simple_Attribute<VG_Plot_Optimized, VG_Type_Id::Plot_Optimized, bool> {
 public:
  explicit VG_Plot_Optimized(bool optimized = false) : VG_Simple_Attribute(optimized) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

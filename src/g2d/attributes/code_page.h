/*
 * Holds one code page number as a simple attribute, 1252 unless the caller names another, and
 * declares how it is written and read.
 */
#pragma once

#include <cstdint>

#include "g2d/attributes/simple_attribute.h"

// The code page of the stream's 8-bit texts.
class VG_Code_Page final
    : public VG_Simple_Attribute<VG_Code_Page, VG_Type_Id::Code_Page, int32_t> {
 public:
  explicit VG_Code_Page(int32_t number = 1252) : VG_Simple_Attribute(number) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

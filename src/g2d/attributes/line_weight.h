/*
 * Holds the line weight as a single integer, 0 unless given.
 */
#pragma once

#include <cstdint>

#include "g2d/attributes/simple_attribute.h"

// The width of lines, in logical units.
class VG_Line_Weight final
    : public VG_Simple_Attribute<VG_Line_Weight, VG_Type_Id::Line_Weight, int32_t> {
 public:
  explicit VG_Line_Weight(int32_t weight = 0) : VG_Simple_Attribute(weight) {}

  // VG_Line_Style tests this against 0 to decide whether joins, caps and miters are sent.
  int32_t weight() const { return value_; }

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

#pragma once

#include <cstdint>

#include "g2d/model/attribute.h"

// The width of lines, in logical units.
class VG_Line_Weight final : public VG_Attribute_Of<VG_Line_Weight, VG_Type_Id::Line_Weight> {
 public:
  explicit VG_Line_Weight(int32_t weight = 0) : weight_(weight) {}

  int32_t weight() const { return weight_; }
  bool equals(const VG_Line_Weight& other) const { return weight_ == other.weight_; }

  VG_Result write(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  int32_t weight_;
};

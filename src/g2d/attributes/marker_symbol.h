/*
 * Wraps one integer, 0 unless given, as an attribute; the base holds the value, and the overrides
 * here give its stream form.
 */
#pragma once

#include <cstdint>

#include "g2d/attributes/simple_attribute.h"

// The symbol of the markers of a polymarker.
class VG_Marker_Symbol final
    : public VG_Simple_Attribute<VG_Marker_Symbol, VG_Type_Id::Marker_Symbol, int32_t> {
 public:
  explicit VG_Marker_Symbol(int32_t symbol = 0) : VG_Simple_Attribute(symbol) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

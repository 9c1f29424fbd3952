/*
 * Declares an attribute of one integer, 0 unless given, that adds its own stream form to the
 * simple attribute base.
 */
#pragma once

#include <cstdint>

#include "g2d/attributes/simple_attribute.h"

// The size of the markers of a polymarker.
class VG_Marker_Size final
    : public VG_Simple_Attribute<VG_Marker_Size, VG_Type_Id::Marker_Size, int32_t> {
 public:
  explicit VG_Marker_Size(int32_t size = 0) : VG_Simple_Attribute(size) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

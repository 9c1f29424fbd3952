#pragma once

#include "g2d/attributes/simple_attribute.h"

enum class VG_Merge_Mode { Opaque = 309, Merge = 310, Transparent = 311 };

// What becomes of what lies under a drawable. An unknown mode in a stream is ignored.
class VG_Merge_Control final
    : public VG_Simple_Attribute<VG_Merge_Control, VG_Type_Id::Merge_Control, VG_Merge_Mode> {
 public:
  explicit VG_Merge_Control(VG_Merge_Mode mode = VG_Merge_Mode::Opaque)
      : VG_Simple_Attribute(mode) {}

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

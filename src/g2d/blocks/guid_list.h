#pragma once

#include "g2d/blocks/guid.h"
#include "g2d/model/item_list.h"

// The GUIDs of a number of blocks.
class VG_Guid_List final : public VG_Object, public VG_Item_List<VG_Guid> {
 public:
  // Of the whole object in its binary form.
  size_t binary_length() const { return 12 + VG_Guid::kBinaryLength * items_.size(); }

  VG_Type_Id type_id() const override { return VG_Type_Id::Guid_List; }
  VG_Result write_object(VG_Stream_File& file) override;
  // Without the prologue, for an owner that is in the middle of its own write.
  VG_Result write_nested(VG_Stream_File& file);

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

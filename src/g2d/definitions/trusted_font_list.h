#pragma once

#include "g2d/model/item_list.h"
#include "g2d/model/object.h"
#include "g2d/values/stream_string.h"

struct VG_Trusted_Font_Item {
  VG_Stream_String name;
};

// The names of the fonts that a viewer may take to be installed.
class VG_Trusted_Font_List final : public VG_Object, public VG_Item_List<VG_Trusted_Font_Item> {
 public:
  VG_Type_Id type_id() const override { return VG_Type_Id::Trusted_Font_List; }

  // The format carries only 8-bit names: a 16-bit name is narrowed, and one with a unit above 127,
  // like one too long to be read back, is Usage_Error with nothing written.
  VG_Result write_object(VG_Stream_File& file) override;
  // The list has no bound of its own, and a reader may claim twice the room of its names and
  // entries while they grow.
  size_t read_claim() const override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

#pragma once

#include "g2d/attributes/url_list.h"
#include "g2d/model/attribute.h"

// The links of the drawables that follow. Streams below version 0.37 carry only the first address.
class VG_URL final : public VG_Attribute_Of<VG_URL, VG_Type_Id::URL> {
 public:
  size_t read_claim() const override { return items_.read_claim(); }
  // A link that was read as a mere index has VG_URL_Item::kNoIndex.
  const VG_URL_List& items() const { return items_; }
  // Bounds what `add_item` may make its links hold, as VG_List_Object::bound_memory.
  void bound_memory(size_t bytes) { items_.bound_memory(bytes); }
  VG_Result add_item(int32_t index, VG_Stream_String address, VG_Stream_String friendly_name);
  // From the stream file for a URL that was read, else -1. It takes no part in comparisons.
  int32_t serial_number() const { return serial_number_; }
  bool equals(const VG_URL& other) const { return items_.equals(other.items_); }

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_single_address(VG_Stream_File& file);
  VG_Reading read_items(VG_Stream_File& file);
  VG_Reading read_definition(VG_Stream_File& file);
  VG_Reading read_reference(VG_Stream_File& file);

  VG_URL_List items_;
  int32_t serial_number_ = -1;
};

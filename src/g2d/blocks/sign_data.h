#pragma once

#include <vector>

#include "g2d/blocks/guid_list.h"

// A signature and the GUIDs of the blocks it signs. The toolkit carries both and checks neither.
// Writing it from target version 600 on is Usage_Error.
class VG_SignData final : public VG_Object {
 public:
  VG_SignData() = default;
  VG_SignData(VG_Guid_List guids, std::vector<uint8_t> data)
      : guids_(std::move(guids)), data_(std::move(data)) {}

  const VG_Guid_List& guids() const { return guids_; }
  const std::vector<uint8_t>& data() const { return data_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::SignData; }
  VG_Result write_object(VG_Stream_File& file) override;
  // The identifiers come first, and their room may have grown to twice what they hold.
  size_t read_claim() const override {
    return 2 * guids_.items().size() * sizeof(VG_Guid) + data_.size();
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Result write_guids(VG_Stream_File& file);

  VG_Guid_List guids_;
  std::vector<uint8_t> data_;
};

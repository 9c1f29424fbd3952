#pragma once

#include <vector>

#include "g2d/model/object.h"
#include "g2d/values/stream_string.h"

// Bytes of the writer's own, with a description. Writing a description that is 16-bit or too long
// to be read back is Usage_Error.
class VG_UserData final : public VG_Object {
 public:
  VG_UserData() = default;
  VG_UserData(VG_Stream_String description, std::vector<uint8_t> data)
      : description_(std::move(description)), data_(std::move(data)) {}

  const VG_Stream_String& description() const { return description_; }
  const std::vector<uint8_t>& data() const { return data_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::UserData; }
  VG_Result write_object(VG_Stream_File& file) override;
  // The description comes first, and its room may have grown to twice its length.
  size_t read_claim() const override { return 2 * description_.held_memory() + data_.size(); }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  VG_Stream_String description_;
  std::vector<uint8_t> data_;
};

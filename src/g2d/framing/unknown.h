#pragma once

#include <cstdint>
#include <vector>

#include "g2d/model/object.h"

// An extended opcode that no class claims. It keeps its bytes and writes them back unchanged,
// outside any compressed stretch.
class VG_Unknown final : public VG_Object {
 public:
  // The whole object, opcode included.
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::Unknown; }
  VG_Result write_object(VG_Stream_File& file) override;
  size_t read_claim() const override { return bytes_.size(); }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  std::vector<uint8_t> bytes_;
};

#pragma once

#include "g2d/compress/compression_code.h"
#include "g2d/model/object.h"
#include "g2d/model/opcode.h"

// Opens a compressed stretch. Decompression starts when it is processed, not when it is read.
class VG_Compressed_Data_Moniker final : public VG_Object {
 public:
  VG_Compressed_Data_Moniker() = default;
  explicit VG_Compressed_Data_Moniker(const VG_Opcode& opcode) : code_(opcode.binary_code()) {}

  uint16_t code() const { return code_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::Compressed_Data_Moniker; }
  // Writes the code of the target version, whatever this object holds.
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode&, VG_Stream_File&) override { return VG_Result::Internal_Error; }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  uint16_t code_ = VG_Compression_Code::kZlib;
};

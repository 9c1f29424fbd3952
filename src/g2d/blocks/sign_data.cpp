#include "g2d/blocks/sign_data.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint16_t kBinaryCode = 0x0166;

}  // namespace

VG_Result VG_SignData::write_object(VG_Stream_File& file) {
  if (file.target_version() >= VG_Version::kPackages) return VG_Result::Usage_Error;
  VG_TRY(file.write_prologue());
  if (!file.binary_switch()) {
    VG_TRY(file.write_line("(SignData "));
    VG_TRY(write_guids(file));
    return file.write_text(' ', data_.size(), ' ', VG_Hex{data_}, " )");
  }
  const size_t guids_size = 1 + (guids_.is_empty() ? 0 : guids_.binary_length());
  VG_TRY(file.write_binary_opcode(kBinaryCode, guids_size + sizeof(int32_t) + data_.size()));
  VG_TRY(write_guids(file));
  VG_TRY(file.write_sized_data(data_));
  return file.write_byte('}');
}

VG_Result VG_SignData::write_guids(VG_Stream_File& file) {
  if (guids_.is_empty()) return file.write_byte('0');
  VG_TRY(file.write_byte('1'));
  return guids_.write_nested(file);
}

VG_Reading VG_SignData::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  guids_.remove_all();
  if (opcode.is_binary()) {
    char has_guids = 0;
    VG_READ(file.read_binary(has_guids));
    if (has_guids != '0') VG_READ(guids_.read_nested(file));
    VG_READ(file.read_sized_data(data_));
  } else {
    int32_t has_guids = 0;
    VG_READ(file.read_ascii_signed(has_guids));
    if (has_guids != 0) VG_READ(guids_.read_nested(file));
    VG_READ(file.read_sized_hex_data(data_));
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

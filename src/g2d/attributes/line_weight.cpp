/*
 * Writes and reads the line weight as a binary value or an ASCII record. The binary form needs
 * both the binary switch and a target version that has it; otherwise the text form is used.
 */
#include "g2d/attributes/line_weight.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint8_t kBinaryOpcode = 0x17;

}  // namespace

VG_Result VG_Line_Weight::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  if (file.binary_switch() && file.target_version() >= VG_Version::kBinaryLineWeight) {
    return file.write_binary(kBinaryOpcode, value_);
  }
  return file.write_line("(LineWeight ", value_, ')');
}

VG_Reading VG_Line_Weight::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii() && !opcode.is(kBinaryOpcode)) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(opcode.is_ascii() ? file.read_ascii_signed(value_) : file.read_binary(value_));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

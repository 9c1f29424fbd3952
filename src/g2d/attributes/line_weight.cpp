#include "g2d/attributes/line_weight.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint8_t kBinaryOpcode = 0x17;

}  // namespace

VG_Result VG_Line_Weight::write(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  if (file.binary_switch()) return file.write_binary(kBinaryOpcode, weight_);
  return file.write_line("(LineWeight ", weight_, ')');
}

VG_Reading VG_Line_Weight::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (opcode.is_ascii()) {
    VG_READ(file.read_ascii_signed(weight_));
    VG_READ(opcode.read_end(file));
  } else if (opcode.is_single_byte() && opcode.byte() == kBinaryOpcode) {
    VG_READ(file.read_binary(weight_));
  } else {
    co_return VG_Result::Opcode_Not_Valid;
  }
  co_return VG_Result::Success;
}

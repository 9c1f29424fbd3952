#include "g2d/blocks/password.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint16_t kBinaryCode = 0x014B;

}  // namespace

VG_Result VG_Password::write_object(VG_Stream_File& file) {
  VG_TRY(file.flush_pending_drawable());
  const Value bytes = value_.front() == 0 ? Value{} : value_;
  if (file.binary_switch()) return file.write_binary_object(kBinaryCode, bytes);
  return file.write_deeper_line("(Psswd '", text_of(bytes), "')");
}

VG_Reading VG_Password::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  if (opcode.is_binary()) {
    VG_READ(file.read_binary(value_));
  } else {
    VG_READ(file.eat_whitespace());
    VG_READ(file.expect_byte('\''));
    VG_READ(file.read_binary(value_));
    VG_READ(file.expect_byte('\''));
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

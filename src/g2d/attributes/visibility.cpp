/*
 * Keeps visibility in the opcode itself: 'V' means shown, 'v' hidden, and no operands follow, so
 * reading never touches the file.
 */
#include "g2d/attributes/visibility.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Visibility::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return file.write_line(value_ ? 'V' : 'v');
}

VG_Reading VG_Visibility::read_operands(const VG_Opcode& opcode, VG_Stream_File&) {
  if (!opcode.is('V') && !opcode.is('v')) co_return VG_Result::Opcode_Not_Valid;
  value_ = opcode.is('V');
  co_return VG_Result::Success;
}

/*
 * Carries the fill switch in the opcode itself: 'F' turns it on, 'f' turns it off, and no operands
 * are read.
 */
#include "g2d/attributes/fill.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Fill::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return file.write_line(value_ ? 'F' : 'f');
}

VG_Reading VG_Fill::read_operands(const VG_Opcode& opcode, VG_Stream_File&) {
  if (!opcode.is('F') && !opcode.is('f')) co_return VG_Result::Opcode_Not_Valid;
  value_ = opcode.is('F');
  co_return VG_Result::Success;
}

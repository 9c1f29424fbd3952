/*
 * Writes the size in binary after 's' or as text after 'S', so the case of the opcode tells the
 * reader which form follows.
 */
#include "g2d/attributes/marker_size.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Marker_Size::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return file.binary_switch() ? file.write_binary('s', value_) : file.write_line("S ", value_);
}

VG_Reading VG_Marker_Size::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is('S') && !opcode.is('s')) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(opcode.is('S') ? file.read_ascii_signed(value_) : file.read_binary(value_));
  co_return VG_Result::Success;
}

/*
 * Writes the symbol number as text after 'G' even in binary mode, and accepts no other opcode when
 * reading.
 */
#include "g2d/attributes/marker_symbol.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Marker_Symbol::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return file.write_deeper_line("G ", value_);
}

VG_Reading VG_Marker_Symbol::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is('G')) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(file.read_ascii_signed(value_));
  co_return VG_Result::Success;
}

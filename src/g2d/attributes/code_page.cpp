/*
 * Writes the code page number as an ASCII operand even in a binary stream, and refuses opcodes of
 * any other form when reading.
 */
#include "g2d/attributes/code_page.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Code_Page::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return file.write_line("(CodePage ", value_, ')');
}

VG_Reading VG_Code_Page::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(file.read_ascii_signed(value_));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

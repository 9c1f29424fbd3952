/*
 * Writes and reads the four flags as numbers in their array order, in ASCII form only.
 */
#include "g2d/attributes/penpat_options.h"

#include "g2d/io/stream_file.h"

VG_Result VG_PenPat_Options::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  VG_TRY(file.write_line("(PenPat_Options "));
  for (bool flag : value_) VG_TRY(file.write_text(flag ? "1 " : "0 "));
  return file.write_text(')');
}

VG_Reading VG_PenPat_Options::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  for (bool& flag : value_) {
    int32_t number = 0;
    VG_READ(file.read_ascii_signed(number));
    // Any number but 0 sets the flag, so a 7 is read as true and written again as 1.
    flag = number != 0;
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

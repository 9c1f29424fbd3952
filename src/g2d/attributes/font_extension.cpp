/*
 * Writes and reads two strings as one ASCII-only record, in the same order both ways. Both lengths
 * are checked before the record is begun, so a refused name leaves no half-written record.
 */
#include "g2d/attributes/font_extension.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"

VG_Result VG_Font_Extension::write_object(VG_Stream_File& file) {
  VG_TRY(first_name_.check_length(file));
  VG_TRY(second_name_.check_length(file));
  VG_TRY(file.write_prologue());
  // Settled before the opening parenthesis, so that nothing it may send lands inside the record.
  VG_TRY(sync_code_page_for(file, first_name_, second_name_));
  VG_TRY(file.write_line("(FontExtension "));
  VG_TRY(first_name_.write(file, true));
  VG_TRY(file.write_text(' '));
  VG_TRY(second_name_.write(file, true));
  return file.write_text(')');
}

VG_Reading VG_Font_Extension::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(first_name_.read(file));
  VG_READ(second_name_.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

/*
 * Moves a time and its two texts between the stream and the current drawing state. Reading takes
 * the three in the order in which `write_object` puts them, and `apply` copies them together into
 * the state's object of the same class.
 */
#include "g2d/metadata/timestamp.h"

#include "g2d/io/stream_file.h"
#include "g2d/model/class_table.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

VG_Result VG_Timestamp::write_object(VG_Stream_File& file) {
  // Both lengths are checked before the prologue, so neither text can fail its check halfway
  // through the object.
  VG_TRY(value_.first_text.check_length(file));
  VG_TRY(value_.second_text.check_length(file));
  VG_TRY(file.write_prologue());
  VG_TRY(sync_code_page_for(file, value_.first_text, value_.second_text));
  return file.write_line(ascii_opcode_of(type_id()), ' ', value_.time, ' ', value_.first_text, ' ',
                         value_.second_text, ')');
}

VG_Result VG_Timestamp::apply(VG_Stream_File& file) {
  VG_Object& stored = file.current_drawing_state().change_member(type_id());
  static_cast<VG_Timestamp&>(stored).value_ = value_;
  return VG_Result::Success;
}

VG_Reading VG_Timestamp::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(file.read_ascii_signed(value_.time));
  VG_READ(value_.first_text.read(file));
  VG_READ(value_.second_text.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

/*
 * Writes the drawing's units as "(Units", a name and a matrix, reads them back and stores them in
 * the drawing state. Writing checks the name's length first, then puts out the prologue and the
 * code page, and last the object itself, with a copy of the matrix adjusted to the file's
 * transform.
 */
#include "g2d/definitions/units.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

VG_Matrix VG_Units::matrix_to_write(VG_Stream_File& file) const {
  VG_Matrix matrix = transform_;
  const VG_Transform& output = file.transform();
  if (file.transform_switch()) {
    // The offset is added unscaled: 5 with a translation of 10 gives 15. The rotation comes last,
    // so it turns the matrix already scaled.
    matrix.at(3, 0) += output.translation.x;
    matrix.at(3, 1) += output.translation.y;
    matrix.at(0, 0) *= output.scale_x;
    matrix.at(1, 1) *= output.scale_y;
  }
  if (file.rotate_units_switch()) matrix.rotate(output.rotation);
  return matrix;
}

VG_Result VG_Units::write_with(const VG_Matrix& matrix, VG_Stream_File& file) const {
  VG_TRY(file.write_line("(Units ", name_, ' '));
  VG_TRY(matrix.write(file));
  return file.write_text(')');
}

VG_Result VG_Units::write_object(VG_Stream_File& file) {
  VG_TRY(name_.check_length(file));
  VG_TRY(file.write_prologue());
  VG_TRY(sync_code_page_for(file, name_));
  return write_with(matrix_to_write(file), file);
}

VG_Result VG_Units::apply(VG_Stream_File& file) {
  file.current_drawing_state().change<VG_Units>() = *this;
  return VG_Result::Success;
}

VG_Reading VG_Units::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(name_.read(file));
  VG_READ(transform_.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

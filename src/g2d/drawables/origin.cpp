/*
 * Sets the point from which the next relative coordinates count. Reading fills only the stored
 * point; apply, which skip calls too, makes it the file's last point.
 */
#include "g2d/drawables/origin.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Origin::write_origin(VG_Stream_File& file, VG_Logical_Point point, bool make_last) {
  VG_TRY(file.write_prologue());
  VG_TRY(file.write_binary('O', point));
  // Comes after the write, so a failed write leaves the last point alone.
  if (make_last) file.set_last_point(point);
  return VG_Result::Success;
}

VG_Result VG_Origin::apply(VG_Stream_File& file) {
  file.set_last_point(point_);
  return VG_Result::Success;
}

VG_Result VG_Origin::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  VG_TRY(read(opcode, file));
  return apply(file);
}

VG_Reading VG_Origin::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is('O')) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(file.read_binary(point_));
  co_return VG_Result::Success;
}

/*
 * Writes four corners as one ASCII record, transforming a copy so that the attribute keeps its own
 * points. Without a value the write still succeeds, with nothing sent after the prologue.
 */
#include "g2d/attributes/inked_area.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Inked_Area::write_object(VG_Stream_File& file) {
  if (file.target_version() >= VG_Version::kPackages) return VG_Result::Usage_Error;
  VG_TRY(file.write_prologue());
  if (!value_) return VG_Result::Success;
  VG_Corners corners = *value_;
  for (VG_Logical_Point& corner : corners) corner = file.transformed(corner);
  VG_TRY(file.write_line("(InkedArea "));
  VG_TRY(file.write_ascii_points(corners.data(), corners.size()));
  return file.write_text(')');
}

VG_Reading VG_Inked_Area::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  // emplace() drops the old corners before the first new point is read.
  for (VG_Logical_Point& corner : value_.emplace()) VG_READ(file.read_ascii_point(corner));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

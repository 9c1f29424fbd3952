/*
 * Gives drawables made of points their bounds, the choice of reader by opcode, and the checks
 * before a merge.
 */
#include "g2d/drawables/point_set_drawable.h"

#include <new>

#include "g2d/io/stream_file.h"

void VG_Point_Set_Drawable::extend_bounds(VG_Stream_File& file) {
  for (VG_Logical_Point point : points()) extend_bounds_by_point(&file, point);
}

VG_Reading VG_Point_Set_Drawable::read_point_set(const VG_Opcode& opcode, VG_Stream_File& file,
                                                 VG_Point_Set_Opcodes opcodes) {
  if (opcode.is(opcodes.binary.with_16_bits)) return point_set_.read_16(file);
  if (opcode.is(opcodes.binary.with_32_bits)) return point_set_.read_32(file);
  if (opcode.is(opcodes.ascii)) return point_set_.read_ascii(file);
  // This method is no coroutine, as it hands on the reading of the point set; the failure
  // therefore needs a small coroutine of its own.
  return []() -> VG_Reading { co_return VG_Result::Opcode_Not_Valid; }();
}

VG_Result VG_Point_Set_Drawable::make_pending(VG_Stream_File& file,
                                              std::unique_ptr<VG_Drawable> copy) {
  file.set_pending_drawable(std::move(copy));
  return VG_Result::Success;
}

VG_Points VG_Point_Set_Drawable::points_to_merge(const VG_Drawable& other) const {
  // The cast is unchecked: `other` must be a point-set drawable.
  const VG_Point_Set& added = static_cast<const VG_Point_Set_Drawable&>(other).point_set_;
  // A set has one transformed flag for all its points, so the two kinds cannot be mixed.
  const bool alike = added.is_transformed() == point_set_.is_transformed();
  return alike && !points().empty() ? added.points() : VG_Points();
}

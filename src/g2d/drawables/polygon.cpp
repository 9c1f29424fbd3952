/*
 * Writes a polygon at once: pending drawable first, then the fill, then the points. The opcodes
 * equal those of longer polylines, so a reader needs the fill to tell the two apart.
 */
#include "g2d/drawables/polygon.h"

#include "g2d/drawables/forced_fill.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/change_bits.h"

namespace {

using Bit = VG_Attribute_Bit;

constexpr VG_Point_Set_Opcodes kOpcodes = {'P', {'p', 0x10}};
constexpr uint32_t kAttributes = Bit::kOfAreas | Bit::kColor | Bit::kPenPattern;

}  // namespace

VG_Result VG_Polygon::write_object(VG_Stream_File& file) {
  if (points().empty()) return VG_Result::Success;
  VG_TRY(file.flush_pending_drawable());
  VG_TRY(sync_with_fill(file, kAttributes, true));
  return point_set_.write(file, kOpcodes);
}

VG_Reading VG_Polygon::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read_point_set(opcode, file, kOpcodes);
}

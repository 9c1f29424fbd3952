/*
 * Reads and writes points with running colours, as a line or as a strip of triangles, through one
 * shared point set. Both writers flush the pending drawable before they force the fill, so it goes
 * out ahead of them. Reading picks the form by the opcode, and the two classes differ only in
 * their opcode pair.
 */
#include "g2d/drawables/gouraud.h"

#include "g2d/drawables/forced_fill.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/change_bits.h"

namespace {

// In both pairs the 32-bit opcode comes first: 'q' announces 32-bit deltas, 0x11 16-bit ones.
constexpr VG_Binary_Opcodes kPolylineOpcodes = {'q', 0x11};
constexpr VG_Binary_Opcodes kPolytriangleOpcodes = {'g', 0x07};

}  // namespace

void VG_Gouraud_Drawable::extend_bounds(VG_Stream_File&) {
  for (VG_Logical_Point point : points()) extend_bounds_by_point(nullptr, point);
}

VG_Reading VG_Gouraud_Drawable::read_point_set(const VG_Opcode& opcode, VG_Stream_File& file,
                                               VG_Binary_Opcodes opcodes) {
  if (opcode.is_ascii()) {
    VG_READ(point_set_.read_ascii(file));
    // Consumes the closing parenthesis, which the point set's ASCII reader leaves in the stream.
    VG_READ(opcode.read_end(file));
  } else if (opcode.is(opcodes.with_16_bits)) {
    VG_READ(point_set_.read_16(file));
  } else if (opcode.is(opcodes.with_32_bits)) {
    VG_READ(point_set_.read_32(file));
  } else {
    co_return VG_Result::Opcode_Not_Valid;
  }
  co_return VG_Result::Success;
}

VG_Result VG_Gouraud_Polyline::write_object(VG_Stream_File& file) {
  if (points().empty()) return VG_Result::Success;
  VG_TRY(file.flush_pending_drawable());
  VG_TRY(sync_with_fill(file, VG_Attribute_Bit::kOfLines, false));
  return point_set_.write(file, "GourLine", kPolylineOpcodes);
}

VG_Reading VG_Gouraud_Polyline::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read_point_set(opcode, file, kPolylineOpcodes);
}

VG_Result VG_Gouraud_Polytriangle::write_object(VG_Stream_File& file) {
  if (file.target_version() < VG_Version::kPackages) return VG_Result::Success;
  VG_TRY(file.flush_pending_drawable());
  // Tested after the flush, so a strip that is too short still sends out the pending drawable.
  if (points().size() < 3) return VG_Result::Success;
  VG_TRY(sync_with_fill(file, VG_Attribute_Bit::kOfAreas, true));
  return point_set_.write(file, "Gouraud", kPolytriangleOpcodes);
}

// Only an Opcode_Not_Valid for a single-byte opcode becomes Corrupt_Data; other results pass
// unchanged.
VG_Result VG_Gouraud_Polytriangle::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  const VG_Result result = VG_Gouraud_Drawable::skip(opcode, file);
  const bool foreign_byte = result == VG_Result::Opcode_Not_Valid && opcode.is_single_byte();
  return foreign_byte ? VG_Result(VG_Result::Corrupt_Data) : result;
}

VG_Reading VG_Gouraud_Polytriangle::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read_point_set(opcode, file, kPolytriangleOpcodes);
}

/*
 * Holds a polyline back so that later ones sharing an end can join it. write_object synchronises
 * the attributes and defers the drawable, merge extends it, and emit writes what it has become.
 * Exactly two points take the segment opcodes, any other number the point-list ones.
 */
#include "g2d/drawables/polyline.h"

#include "g2d/attributes/fill.h"
#include "g2d/drawables/forced_fill.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

using Bit = VG_Attribute_Bit;

constexpr VG_Point_Set_Opcodes kOpcodes = {'P', {'p', 0x10}};
constexpr uint8_t kShortSegmentOpcode = 0x0C;
constexpr uint32_t kAttributes = Bit::kOfLines | Bit::kColor;

}  // namespace

VG_Result VG_Polyline::write_object(VG_Stream_File& file) {
  if (points().empty()) return VG_Result::Success;
  if (points().size() != 2) {
    // With the fill on, the shared opcodes would read back as a polygon.
    VG_TRY(sync_with_fill(file, kAttributes, false));
  } else {
    // A segment's own opcodes are unambiguous, so the desired fill is synchronised as it stands,
    // not forced off.
    VG_TRY(file.desired_drawing_state().sync(file, kAttributes | Bit::kFill));
    // Segments that were merged under the fill would read back as a polygon.
    if (file.current_drawing_state().get<VG_Fill>().is_on()) VG_TRY(file.flush_pending_drawable());
  }
  return file.defer_drawable(*this);
}

VG_Result VG_Polyline::emit(VG_Stream_File& file) {
  return points().size() == 2 ? emit_segment(file) : point_set_.write(file, kOpcodes);
}

VG_Result VG_Polyline::emit_segment(VG_Stream_File& file) const {
  const VG_Points_To_Write ends(point_set_, file);
  if (!file.binary_switch()) return file.write_deeper_line("L ", ends.get()[0], ' ', ends.get()[1]);
  const VG_Logical_Point from = file.relativize(ends.get()[0]);
  // The order of the two calls matters: a reader adds the second delta to the first end.
  const VG_Logical_Point to = file.relativize(ends.get()[1]);
  if (!fits_16_bits(from) || !fits_16_bits(to)) return file.write_binary('l', from, to);
  return file.write_binary(kShortSegmentOpcode, low_halves(from), low_halves(to));
}

bool VG_Polyline::merge(const VG_Drawable& other) {
  const VG_Points added = points_to_merge(other);
  if (added.empty()) return false;
  const VG_Logical_Point first = points().front();
  const VG_Logical_Point last = points().back();
  // The shared point is kept once, and `added` is reversed where needed. With A B C held, adding A
  // D E gives E D A B C, C D E gives A B C D E, D E C gives A B C E D, and D E A gives D E A B C.
  if (first == added.front()) {
    point_set_.edit().prepend(added.rbegin(), added.rend() - 1);
  } else if (last == added.front()) {
    point_set_.edit().append(added.begin() + 1, added.end());
  } else if (last == added.back()) {
    point_set_.edit().append(added.rbegin() + 1, added.rend());
  } else if (first == added.back()) {
    point_set_.edit().prepend(added.begin(), added.end() - 1);
  } else {
    return false;
  }
  return true;
}

VG_Reading VG_Polyline::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  // Segment opcodes are followed by no count, so both readers are told to expect two points.
  if (opcode.is('L')) return point_set_.read_ascii_points(file, 2);
  if (opcode.is('l') || opcode.is(kShortSegmentOpcode)) return read_segment(opcode, file);
  return read_point_set(opcode, file, kOpcodes);
}

VG_Reading VG_Polyline::read_segment(const VG_Opcode& opcode, VG_Stream_File& file) {
  VG_READ(point_set_.read_deltas(file, 2, opcode.is('l') ? sizeof(int32_t) : sizeof(int16_t)));
  co_return VG_Result::Success;
}

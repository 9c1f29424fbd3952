/*
 * Keeps a set of marker points and moves it to and from a stream. write_object puts the attributes
 * in force and then defers the drawable, merge can add the points of a later one, and emit writes
 * the whole set.
 */
#include "g2d/drawables/polymarker.h"

#include "g2d/attributes/marker_size.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

using Bit = VG_Attribute_Bit;

constexpr VG_Point_Set_Opcodes kOpcodes = {'M', {'m', 0x8D}};
constexpr uint32_t kAttributes =
    Bit::kOfDrawables | Bit::kColor | Bit::kMarkerSize | Bit::kPenPattern;

}  // namespace

VG_Result VG_Polymarker::write_object(VG_Stream_File& file) {
  if (points().empty()) return VG_Result::Success;
  VG_Drawing_State& desired = file.desired_drawing_state();
  // A marker of size 0 shows no symbol, so the symbol is then left out of the attributes to
  // synchronise.
  const bool shows_symbol = desired.change<VG_Marker_Size>().value() > 0;
  VG_TRY(desired.sync(file, kAttributes | (shows_symbol ? Bit::kMarkerSymbol : 0)));
  return file.defer_drawable(*this);
}

VG_Result VG_Polymarker::emit(VG_Stream_File& file) { return point_set_.write(file, kOpcodes); }

// False means that `other` had no points to give.
bool VG_Polymarker::merge(const VG_Drawable& other) {
  const VG_Points added = points_to_merge(other);
  point_set_.edit().append(added.begin(), added.end());
  return !added.empty();
}

VG_Reading VG_Polymarker::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read_point_set(opcode, file, kOpcodes);
}

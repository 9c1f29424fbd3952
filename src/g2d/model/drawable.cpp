#include "g2d/model/drawable.h"

#include "g2d/attributes/line_weight.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

VG_Result VG_Drawable::defer(VG_Stream_File&) { return VG_Result::Internal_Error; }

VG_Result VG_Drawable::emit(VG_Stream_File&) { return VG_Result::Internal_Error; }

bool VG_Drawable::merge(const VG_Drawable&) { throw VG_Result(VG_Result::Internal_Error); }

void VG_Drawable::extend_bounds(VG_Stream_File&) {}

void VG_Drawable::extend_bounds_by_point(VG_Stream_File* file, VG_Logical_Point point) {
  const int32_t weight = file ? file->current_drawing_state().change<VG_Line_Weight>().weight() : 0;
  const double half = weight > 0 ? weight / 2 : 0;
  bounds_.extend({clamp_to_int32(point.x + half), clamp_to_int32(point.y + half)});
  bounds_.extend({clamp_to_int32(point.x - half), clamp_to_int32(point.y - half)});
}

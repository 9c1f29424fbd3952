/*
 * The wanted fill is compared with the current state; only when they differ does the desired fill
 * change and kFill join the mask to synchronise.
 */
#include "g2d/drawables/forced_fill.h"

#include "g2d/attributes/fill.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

VG_Result sync_with_fill(VG_Stream_File& file, uint32_t required_mask, bool fill) {
  VG_Drawing_State& desired = file.desired_drawing_state();
  if (file.current_drawing_state().change<VG_Fill>().is_on() != fill) {
    desired.change<VG_Fill>() = VG_Fill(fill);
    required_mask |= VG_Attribute_Bit::kFill;
  }
  return desired.sync(file, required_mask);
}

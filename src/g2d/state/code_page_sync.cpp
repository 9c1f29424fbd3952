/*
 * Synchronises the code page attribute alone, along with any changed rendering options.
 */
#include "g2d/state/code_page_sync.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

VG_Result sync_code_page(VG_Stream_File& file) {
  return file.desired_drawing_state().sync(file, VG_Attribute_Bit::kCodePage);
}

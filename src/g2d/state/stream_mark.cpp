/*
 * Stores the identity of the file's current drawing state for later comparison; 0 matches no
 * stream.
 */
#include "g2d/state/stream_mark.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

bool VG_Stream_Mark::is_set(VG_Stream_File& file) const {
  return stream_ == file.current_drawing_state().identity();
}

void VG_Stream_Mark::set(VG_Stream_File& file) {
  stream_ = file.current_drawing_state().identity();
}

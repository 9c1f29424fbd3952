#include "g2d/model/attribute.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

VG_Result VG_Attribute::sync(VG_Stream_File& file) {
  VG_Attribute& current = file.current_drawing_state().change(type_id());
  if (*this == current) return VG_Result::Success;
  // The current state changes only with an attribute that may go out.
  VG_TRY(file.check_reader_takes(*this));
  current.assign(*this);
  return write(file);
}

VG_Result VG_Attribute::apply(VG_Stream_File& file) {
  file.current_drawing_state().change(type_id()).assign(*this);
  return VG_Result::Success;
}

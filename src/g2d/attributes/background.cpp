/*
 * Writes the background as one ASCII operand, a map index or a colour value, and accepts only
 * ASCII opcodes when reading.
 */
#include "g2d/attributes/background.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

VG_Result VG_Background::write_object(VG_Stream_File& file) {
  if (file.target_version() >= VG_Version::kPackages) return VG_Result::Success;
  VG_TRY(file.write_prologue());
  if (!file.indexed_color_switch() || !value_.has_index()) {
    return file.write_line("(Background ", value_.rgba(), ')');
  }
  // An index has meaning only through the colour map, so the map must reach the stream first.
  VG_TRY(file.desired_drawing_state().sync(file, VG_Attribute_Bit::kColorMap));
  return file.write_line("(Background ", value_.index(), ')');
}

VG_Reading VG_Background::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(file.read_ascii_color(value_, true));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

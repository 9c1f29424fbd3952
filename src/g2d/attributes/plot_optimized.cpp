/*
 * Writes the flag as a single 0 or 1 and reads it back, in ASCII form only.
 */
#include "g2d/attributes/plot_optimized.h"

#include "g2d/io/stream_file.h"

VG_Result VG_Plot_Optimized::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return file.write_line("(PlotOptimized ", value_ ? '1' : '0', ')');
}

VG_Reading VG_Plot_Optimized::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  int32_t number = 0;
  VG_READ(file.read_ascii_signed(number));
  // Any number but 0 counts as true, negative ones included.
  value_ = number != 0;
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

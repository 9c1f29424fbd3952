#include "g2d/blocks/file_time.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint16_t kBinaryCode = 0x014D;

}  // namespace

VG_Result VG_FileTime::write_object(VG_Stream_File& file) {
  VG_TRY(file.flush_pending_drawable());
  if (file.binary_switch()) return file.write_binary_object(kBinaryCode, low_, high_);
  return file.write_deeper_line("(Time ", VG_Fixed{low_}, ' ', VG_Fixed{high_}, ')');
}

VG_Reading VG_FileTime::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  if (opcode.is_binary()) {
    VG_READ(file.read_binary(low_, high_));
  } else {
    VG_READ(file.read_ascii_unsigned(low_));
    VG_READ(file.read_ascii_unsigned(high_));
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

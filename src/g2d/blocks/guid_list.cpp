#include "g2d/blocks/guid_list.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint16_t kBinaryCode = 0x0168;

}  // namespace

VG_Result VG_Guid_List::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  return write_nested(file);
}

VG_Result VG_Guid_List::write_nested(VG_Stream_File& file) {
  const bool binary = file.binary_switch();
  if (binary) {
    VG_TRY(file.write_binary_opcode(kBinaryCode,
                                    sizeof(int32_t) + VG_Guid::kBinaryLength * items_.size()));
    VG_TRY(file.write_int32(count()));
  } else {
    VG_TRY(file.write_deeper_line("(GuidList ", count(), ' '));
  }
  for (VG_Guid& guid : items_) {
    VG_TRY(guid.write(file));
    if (!binary) VG_TRY(file.write_text(' '));
  }
  return file.write_text(binary ? '}' : ')');
}

VG_Reading VG_Guid_List::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  int32_t left = 0;
  VG_READ(opcode.is_binary() ? file.read_binary(left) : file.read_ascii_signed(left));
  if (left < 0 && opcode.is_binary()) co_return VG_Result::Internal_Error;
  for (; left > 0; --left) {
    VG_Guid guid;
    VG_READ(guid.read_nested(file));
    VG_READ(file.claim_object_memory(sizeof guid));
    items_.push_back(guid);
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

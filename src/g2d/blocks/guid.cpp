#include "g2d/blocks/guid.h"

#include "g2d/io/stream_file.h"

namespace {

constexpr uint16_t kBinaryCode = 0x014A;

}  // namespace

bool VG_Guid::equals(const VG_Guid& other) const {
  return data1_ == other.data1_ && data2_ == other.data2_ && data3_ == other.data3_ &&
         data4_ == other.data4_;
}

VG_Result VG_Guid::write_object(VG_Stream_File& file) {
  VG_TRY(file.flush_pending_drawable());
  if (file.binary_switch())
    return file.write_binary_object(kBinaryCode, data1_, data2_, data3_, data4_);
  return file.write_deeper_line("(Guid ", data1_, ' ', data2_, ' ', data3_, ' ', VG_Hex{data4_},
                                " )");
}

VG_Reading VG_Guid::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  if (opcode.is_binary()) {
    VG_READ(file.read_binary(data1_, data2_, data3_, data4_));
  } else {
    VG_READ(file.read_ascii_unsigned(data1_));
    VG_READ(file.read_ascii_uint16(data2_));
    VG_READ(file.read_ascii_uint16(data3_));
    for (uint8_t& byte : data4_) VG_READ(file.read_hex_byte(byte));
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

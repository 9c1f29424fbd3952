/*
 * Writes and reads a described block of raw bytes, as hex digits in ASCII or as they are in
 * binary. Both forms hold the description first, then the byte count, then the bytes.
 */
#include "g2d/framing/user_data.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

namespace {

using Bit = VG_Attribute_Bit;

constexpr uint16_t kBinaryCode = 0x0162;
constexpr size_t kMaxDescriptionLength = 65535;
constexpr auto kAttributes = Bit::kVisibility | Bit::kUrl | Bit::kLayer | Bit::kViewport |
                             Bit::kBlockRef | Bit::kPenPattern | Bit::kObjectNode;

}  // namespace

VG_Result VG_UserData::write_object(VG_Stream_File& file) {
  // Refused before anything is written. The limit itself is too long, since read_quoted_string
  // fails once that many bytes are gathered, even with the closing quote next: 65534 is the
  // longest.
  if (description_.form() == VG_Stream_String::Wide ||
      description_.ascii_view().size() >= kMaxDescriptionLength) {
    return VG_Result::Usage_Error;
  }
  VG_TRY(file.flush_pending_drawable());
  VG_TRY(file.desired_drawing_state().sync(file, kAttributes));
  VG_TRY(sync_code_page_for(file, description_));
  const VG_Quoted description{description_.ascii_view()};
  if (!file.binary_switch()) {
    return file.write_line("(UserData ", description, ' ', data_.size(), ' ', VG_Hex{data_}, " )");
  }
  // The int32_t is the byte count that precedes the data. The "}" is not in this sum.
  const size_t size = file.quoted_size(description.text) + sizeof(int32_t) + data_.size();
  VG_TRY(file.write_binary_opcode(kBinaryCode, size));
  VG_TRY(file.write_text(description));
  VG_TRY(file.write_sized_data(data_));
  return file.write_byte('}');
}

VG_Reading VG_UserData::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  std::string description;
  VG_READ(file.read_quoted_string(description, kMaxDescriptionLength));
  description_ = VG_Stream_String(description);
  VG_READ(opcode.is_binary() ? file.read_sized_data(data_) : file.read_sized_hex_data(data_));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

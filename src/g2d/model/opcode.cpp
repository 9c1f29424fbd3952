#include "g2d/model/opcode.h"

#include <algorithm>

#include "g2d/framing/header.h"
#include "g2d/io/stream_file.h"

namespace {

constexpr size_t kBinaryTokenSize = 7;

bool is_name_byte(uint8_t byte) { return byte >= '!' && byte <= 'z' && byte != '(' && byte != ')'; }
bool ends_name(uint8_t byte) { return is_stream_whitespace(byte) || byte == '(' || byte == ')'; }

}  // namespace

VG_Result VG_Opcode::read(VG_Stream_File& file, bool allow_sub_options) {
  if (!file.header_read()) return read_header_lead(file);
  if (!has_rest_) VG_TRY(read_first_byte(file, allow_sub_options));
  if (!has_rest_) return VG_Result::Success;
  const VG_Result result = read_rest(file);
  has_rest_ = result == VG_Result::Waiting_For_Data;
  return result;
}

VG_Result VG_Opcode::read_header_lead(VG_Stream_File& file) {
  VG_TRY(file.read(VG_KWX_Header::kG2dLead.size(), token_.data()));
  size_ = VG_KWX_Header::kG2dLead.size();
  const bool is_g2d = token() == VG_KWX_Header::kG2dLead;
  if (!is_g2d && token() != VG_KWX_Header::kKwxLead) return VG_Result::Not_A_Stream;
  type_ = VG_Opcode_Type::Extended_ASCII;
  start_depth_ = file.paren_depth();
  file.adjust_paren_depth(+1);
  file.note_header(is_g2d);
  return VG_Result::Success;
}

VG_Result VG_Opcode::read_first_byte(VG_Stream_File& file, bool allow_sub_options) {
  VG_TRY(file.eat_whitespace());
  VG_TRY(file.read_binary(token_[0]));
  size_ = 1;
  start_depth_ = file.paren_depth();
  switch (token_[0]) {
    case '(':
      type_ = VG_Opcode_Type::Extended_ASCII;
      file.adjust_paren_depth(+1);
      break;
    case '{':
      type_ = VG_Opcode_Type::Extended_Binary;
      break;
    case ')':
      if (!allow_sub_options) return VG_Result::Corrupt_Data;
      type_ = VG_Opcode_Type::End_Of_Options;
      size_ = 0;
      file.put_back(')');
      return VG_Result::Success;
    default:
      type_ = allow_sub_options ? VG_Opcode_Type::Bare_Word : VG_Opcode_Type::Single_Byte;
  }
  has_rest_ = !is_single_byte();
  return VG_Result::Success;
}

VG_Result VG_Opcode::read_rest(VG_Stream_File& file) {
  if (is_binary()) {
    VG_TRY(file.read(kBinaryTokenSize - 1, &token_[1]));
    size_ = kBinaryTokenSize;
    return VG_Result::Success;
  }
  for (uint8_t byte = 0;; file.skip(1)) {
    VG_TRY(file.peek(byte));
    if (!is_name_byte(byte)) return ends_name(byte) ? VG_Result::Success : VG_Result::Corrupt_Data;
    if (size_ == kMaxNameLength) return VG_Result::Corrupt_Data;
    token_[size_++] = static_cast<char>(byte);
  }
}

int32_t VG_Opcode::binary_size() const {
  return load_binary<int32_t>(bytes_of(token()).data() + 1);
}

uint16_t VG_Opcode::binary_code() const {
  return load_binary<uint16_t>(bytes_of(token()).data() + 1 + sizeof(int32_t));
}

VG_Result VG_Opcode::skip_past_matching_paren(VG_Stream_File& file) const {
  return file.skip_past_matching_paren(start_depth_);
}

VG_Result VG_Opcode::read_end(VG_Stream_File& file) const {
  if (is_ascii()) return skip_past_matching_paren(file);
  return is_binary() ? file.expect_byte('}') : VG_Result();
}

int VG_Optioncode::option_id() const {
  const auto found = std::ranges::find(names_, token());
  return found == names_.end() ? 0 : static_cast<int>(found - names_.begin()) + 1;
}

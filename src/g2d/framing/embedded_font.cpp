/*
 * Writes and reads a font carried in the stream, in an extended binary or an extended ASCII form.
 * Both forms hold the same fields in the same order: request, privilege, character code type, then
 * three blocks of bytes, each with its size in front. The write and read functions of a form
 * mirror each other, so a change to one needs the same change in the other.
 */
#include "g2d/framing/embedded_font.h"

#include "g2d/io/stream_file.h"

namespace {

using Font = VG_Embedded_Font::Value;

constexpr uint16_t kBinaryCode = 0x013E;
// That is 4 + 1 + 1 bytes and three lengths of 4 bytes each.
constexpr size_t kFixedOperandSize = 18;  // The request, two bytes and three lengths.
constexpr uint8_t kMaxPrivilege = 4;
constexpr uint8_t kMaxCharacterCodeType = 3;

bool is_valid(const Font& font) {
  // Only the low byte of the request counts here, so 0x100 is refused although it is not 0.
  return (font.request & 0xFF) != 0 && font.privilege >= 1 && font.privilege <= kMaxPrivilege &&
         font.character_code_type >= 1 && font.character_code_type <= kMaxCharacterCodeType;
}

VG_Result write_binary(const Font& font, VG_Stream_File& file) {
  // The opcode announces the operand size, so the sum must be known before any field is written.
  // Blocks of 100, 10 and 8 bytes give 18 + 118 = 136.
  const size_t data_size =
      font.font_data.size() + font.canonical_name.size() + font.logfont_name.size();
  VG_TRY(file.write_binary_opcode(kBinaryCode, kFixedOperandSize + data_size));
  VG_TRY(file.write_binary(font.request, font.privilege, font.character_code_type));
  VG_TRY(file.write_sized_data(font.font_data));
  VG_TRY(file.write_sized_data(font.canonical_name));
  VG_TRY(file.write_sized_data(font.logfont_name));
  return file.write_byte('}');
}

VG_Result write_ascii(const Font& font, VG_Stream_File& file) {
  // The first two blocks go out as raw bytes behind their sizes, while the third is written in hex
  // within its own parentheses.
  return file.write_deeper_line("(Embedded_Font ", font.request, ' ', font.privilege, ' ',
                                font.character_code_type, ' ', font.font_data.size(), ' ',
                                text_of(font.font_data), ' ', font.canonical_name.size(), ' ',
                                text_of(font.canonical_name), " (", font.logfont_name.size(), ' ',
                                VG_Hex{font.logfont_name}, "))");
}

VG_Reading read_binary(Font& font, VG_Stream_File& file) {
  VG_READ(file.read_binary(font.request, font.privilege, font.character_code_type));
  VG_READ(file.read_sized_data(font.font_data));
  VG_READ(file.read_sized_data(font.canonical_name));
  VG_READ(file.read_sized_data(font.logfont_name));
  co_return VG_Result::Success;
}

// A decimal size, exactly one separating byte, and the bytes as they are: they may begin blank.
VG_Reading read_raw_field(std::vector<uint8_t>& bytes, VG_Stream_File& file) {
  int32_t size = 0;
  char separator = 0;
  VG_READ(file.read_ascii_signed(size));
  // In "3  ab" the first blank is the separator, and the field is the second blank, "a" and "b".
  // Skipping blanks here would lose a byte of the data.
  VG_READ(file.read_binary(separator));
  VG_READ(file.read_data(bytes, size));
  co_return VG_Result::Success;
}

VG_Reading read_ascii(Font& font, VG_Stream_File& file) {
  int32_t number = 0;
  VG_READ(file.read_ascii_signed(font.request));
  VG_READ(file.read_ascii_signed(number));
  font.privilege = static_cast<uint8_t>(number);
  VG_READ(file.read_ascii_signed(number));
  font.character_code_type = static_cast<uint8_t>(number);
  VG_READ(read_raw_field(font.font_data, file));
  VG_READ(read_raw_field(font.canonical_name, file));
  VG_READ(file.read_open_paren());
  VG_READ(file.read_sized_hex_data(font.logfont_name));
  co_return VG_Result::Success;
}

}  // namespace

VG_Result VG_Embedded_Font::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  // The check stands ahead of both forms, so neither writes a value outside its range.
  if (!is_valid(value_)) return VG_Result::Internal_Error;
  return file.binary_switch() ? write_binary(value_, file) : write_ascii(value_, file);
}

VG_Reading VG_Embedded_Font::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(opcode.is_binary() ? read_binary(value_, file) : read_ascii(value_, file));
  // The end of the object is read here for both forms, so neither read function does it.
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

/*
 * Writes and reads a font as a set of options chosen by a mask, in an ASCII and a binary form, and
 * also reads the binary form of older streams. `sync` narrows the mask to the options that differ
 * from the current state, writes those and applies them. Writing first synchronises the font
 * extension and the code page for the name, then may add the rotation, so the mask is final only
 * just before the options go out.
 */
#include "g2d/attributes/font.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr uint8_t kBinaryOpcode = 0x06;

// In the legacy form.
constexpr uint32_t kPitchBits = 0x03;
constexpr uint32_t kFamilyBits = 0x70;

}  // namespace

VG_Font::VG_Font() {
  set<VG_Font_Option_Font_Name>("Arial");
  set_option_mask(kAllOptions);
}

VG_Font::VG_Font(VG_Stream_String name, bool bold, bool italic, bool underlined, uint8_t charset,
                 uint8_t pitch, uint8_t family, int32_t height, uint16_t rotation,
                 uint16_t width_scale, uint16_t spacing, uint16_t oblique, int32_t flags) {
  set<VG_Font_Option_Font_Name>(std::move(name));
  set<VG_Font_Option_Style>({bold, italic, underlined});
  set<VG_Font_Option_Charset>(charset);
  set<VG_Font_Option_Pitch>(pitch);
  set<VG_Font_Option_Family>(family);
  set<VG_Font_Option_Height>(height);
  set<VG_Font_Option_Rotation>(rotation);
  set<VG_Font_Option_Width_Scale>(width_scale);
  set<VG_Font_Option_Spacing>(spacing);
  set<VG_Font_Option_Oblique>(oblique);
  set<VG_Font_Option_Flags>(flags);
  set_option_mask(kAllOptions);
}

// Only options are merged: the rotation mark of the target stays its own, whereas copy
// construction takes the source's mark along.
VG_Font& VG_Font::operator=(const VG_Font& source) {
  merge_options(source);
  return *this;
}

VG_Result VG_Font::sync(VG_Stream_File& file) {
  const uint16_t changed = differences(file.current_drawing_state().change<VG_Font>());
  if (changed == 0) return VG_Result::Success;
  // The mask stays narrowed after the call, while a font without differences has returned above
  // with its mask untouched.
  set_option_mask(changed);
  VG_TRY(write(file));
  return apply(file);
}

// A rotating transform turns the font even when its own rotation never changes.
void VG_Font::add_rotation_of_transform(VG_Stream_File& file) {
  if (!file.transform_switch() || file.transform().rotation == 0) return;
  // While the mark is set for this file, the rotation is not forced into the mask again.
  if (rotation_adjusted_.is_set(file)) return;
  set_option_mask(option_mask() | VG_Font_Option_Rotation::kBit);
  rotation_adjusted_.set(file);
}

VG_Result VG_Font::write_object(VG_Stream_File& file) {
  if (option_mask() & VG_Font_Option_Font_Name::kBit) {
    // A name that fails the check ends the call before the prologue is written.
    VG_TRY(get<VG_Font_Option_Font_Name>().check_length(file));
  }
  VG_TRY(file.write_prologue());
  VG_TRY(file.desired_drawing_state().sync_as_changed(file, VG_Attribute_Bit::kFontExtension));
  if (option_mask() & VG_Font_Option_Font_Name::kBit) {
    VG_TRY(sync_code_page_for(file, get<VG_Font_Option_Font_Name>()));
  }
  // Must precede both forms below: the binary one sends the mask ahead of the options, so a bit
  // added later would be lost.
  add_rotation_of_transform(file);
  if (file.binary_switch() && file.target_version() >= VG_Version::kFontOptions) {
    VG_TRY(file.write_binary(kBinaryOpcode, option_mask()));
    return write_binary_options(file, option_mask());
  }
  VG_TRY(file.write_line("(Font"));
  VG_TRY(write_ascii_options(*this, file, option_mask()));
  return file.write_text(')');
}

VG_Reading VG_Font::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii() && !opcode.is(kBinaryOpcode)) co_return VG_Result::Opcode_Not_Valid;
  // A new font carries every option, so without this reset the options absent from the stream
  // would seem to have been read.
  set_option_mask(0);
  if (opcode.is_ascii()) {
    VG_READ(read_ascii_options(*this, file));
    VG_READ(opcode.read_end(file));
  } else if (file.stream_version() < VG_Version::kFontOptions) {
    VG_READ(read_legacy_form(file));
  } else {
    uint16_t mask = 0;
    VG_READ(file.read_binary(mask));
    VG_READ(read_binary_options(*this, file, mask));
  }
  co_return VG_Result::Success;
}

VG_Reading VG_Font::read_legacy_form(VG_Stream_File& file) {
  int32_t length = 0;
  VG_Bytes name;
  VG_READ(file.read_count(length));
  VG_READ(file.read_view(static_cast<size_t>(length), name));
  set<VG_Font_Option_Font_Name>(VG_Stream_String(text_of(name)));

  uint8_t style = 0;
  uint32_t charset = 0;
  uint32_t pitch_and_family = 0;
  VG_READ(file.read_binary(style, charset, pitch_and_family));
  // The charset arrives in a 32-bit field but the option holds 8 bits, so a larger value is
  // refused instead of cut.
  if (charset > UINT8_MAX) co_return VG_Result::Corrupt_Data;
  set<VG_Font_Option_Style>({.bold = (style & 0x1) != 0, .italic = (style & 0x2) != 0});
  set<VG_Font_Option_Charset>(static_cast<uint8_t>(charset));
  // Pitch and family share one field and keep their bit positions: 0x22 gives pitch 0x02 and
  // family 0x20. Bits outside the two masks are dropped.
  set<VG_Font_Option_Pitch>(pitch_and_family & kPitchBits);
  set<VG_Font_Option_Family>(pitch_and_family & kFamilyBits);
  co_return VG_Result::Success;
}

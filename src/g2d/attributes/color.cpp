/*
 * Writes the drawing colour as an index into the colour map or as a colour value, and reads both,
 * each in an ASCII and a binary form. Writing may search the desired drawing state's map for an
 * index, and synchronises that map before the index goes out. Reading resolves an index through
 * the current state's map, so that index and value are both filled in.
 */
#include "g2d/attributes/color.h"

#include "g2d/attributes/color_map.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr uint8_t kValueOpcode = 0x03;

}  // namespace

VG_Color::VG_Color(int32_t index, const VG_Color_Map& map) : index_(index) {
  if (index < 0 || index >= map.size()) throw VG_Result(VG_Result::Usage_Error);
  rgba_ = map.entries()[index];
}

int32_t VG_Color::index_to_write(VG_Stream_File& file) const {
  // An index already present is kept; otherwise a search needs the consent of both the mode and
  // the file.
  if (has_index() || index_mode_ == VG_Index_Mode::Never || !file.indexed_color_switch()) {
    return index_;
  }
  return file.desired_drawing_state().change<VG_Color_Map>().index_of(rgba_, index_mode_);
}

VG_Result VG_Color::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  const int32_t index = index_to_write(file);
  if (index == kNoIndex) {
    return file.binary_switch() ? file.write_binary(kValueOpcode, file.rgba_bytes(rgba_))
                                : file.write_line("(Color ", rgba_, ')');
  }
  VG_TRY(file.desired_drawing_state().sync(file, VG_Attribute_Bit::kColorMap));
  // The binary operand is one byte: 255 still fits, while 256 goes out as ASCII even in a binary
  // stream.
  if (!file.binary_switch() || index > UINT8_MAX) return file.write_line("C ", index);
  return file.write_binary('c', static_cast<uint8_t>(index));
}

// An index beyond the map gives transparent black.
void VG_Color::take_index(int32_t index, VG_Stream_File& file) {
  const VG_Color_Map& map = file.current_drawing_state().get<VG_Color_Map>();
  index_ = index;
  rgba_ = index < map.size() ? map.entries()[index] : VG_RGBA32();
}

VG_Reading VG_Color::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (opcode.is_ascii()) {
    VG_READ(file.read_ascii_color(*this, true));
    index_ = kNoIndex;
    VG_READ(opcode.read_end(file));
  } else if (opcode.is(kValueOpcode)) {
    VG_READ(file.read_rgba(rgba_));
    index_ = kNoIndex;
  } else if (opcode.is('C')) {
    int32_t index = 0;
    VG_READ(file.read_ascii_signed(index));
    // `take_index` checks the upper bound alone, so a negative index has to stop here.
    if (index < 0) co_return VG_Result::Corrupt_Data;
    take_index(index, file);
  } else if (opcode.is('c')) {
    uint8_t index = 0;
    VG_READ(file.read_binary(index));
    take_index(index, file);
  } else {
    co_return VG_Result::Opcode_Not_Valid;
  }
  co_return VG_Result::Success;
}

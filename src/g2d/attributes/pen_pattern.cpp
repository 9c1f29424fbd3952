/*
 * Writes and reads a pen pattern in an ASCII form and an extended binary form. Both forms, in both
 * directions, keep one order: id, parameter, colour map indicator, colour map. The id decides
 * whether a parameter follows, so it has to be known and checked before anything after it. `sync`
 * writes and applies the pattern only when it differs from the one in the current drawing state.
 */
#include "g2d/attributes/pen_pattern.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr uint16_t kBinaryCode = 0x0164;

}  // namespace

VG_Pen_Pattern& VG_Pen_Pattern::operator=(const VG_Pen_Pattern& source) {
  id_ = source.id_;
  parameter_ = source.parameter_;
  if (source.color_map_) color_map_ = source.color_map_;
  return *this;
}

bool VG_Pen_Pattern::equals(const VG_Pen_Pattern& other) const {
  return id_ == other.id_ && parameter_ == other.parameter_ && color_map_ == other.color_map_;
}

VG_Result VG_Pen_Pattern::sync(VG_Stream_File& file) {
  if (equals(file.current_drawing_state().change<VG_Pen_Pattern>())) return VG_Result::Success;
  VG_TRY(write(file));
  return apply(file);
}

VG_Result VG_Pen_Pattern::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  if (!has_valid_id()) return VG_Result::Internal_Error;
  return file.binary_switch() ? write_binary_form(file) : write_ascii_form(file);
}

VG_Result VG_Pen_Pattern::write_ascii_form(VG_Stream_File& file) {
  // Refused before the opening text, so no half-written pattern is left behind. The binary form
  // keeps the same order.
  if (color_map_ && !color_map_->fits_ascii_form()) return VG_Result::Usage_Error;
  VG_TRY(file.write_line("(PenPattern ", id_, ' '));
  if (has_parameter()) VG_TRY(file.write_text(parameter_, ' '));
  VG_TRY(file.write_text(color_map_ ? "1 " : "0"));
  if (color_map_) VG_TRY(color_map_->write(file));
  return file.write_text(" )");
}

VG_Result VG_Pen_Pattern::write_binary_form(VG_Stream_File& file) const {
  if (color_map_ && !color_map_->fits_binary_form()) return VG_Result::Usage_Error;
  const char indicator = color_map_ ? '1' : '0';
  // The size must agree with the operands written below. Id 3 without a map takes 4 + 4 + 1 = 9
  // bytes, and id 40 takes 4 + 1 = 5, having no parameter. The closing brace is not counted in
  // this sum.
  const size_t size = sizeof id_ + (has_parameter() ? sizeof parameter_ : 0) + sizeof indicator +
                      (color_map_ ? color_map_->binary_entries_size() : 0);
  VG_TRY(file.write_binary_opcode(kBinaryCode, size));
  VG_TRY(file.write_binary(id_));
  if (has_parameter()) VG_TRY(file.write_binary(parameter_));
  // The indicator is the character '0' or '1', not a numeric byte, and the binary reader compares
  // it as a character.
  VG_TRY(file.write_binary(indicator));
  if (color_map_) VG_TRY(color_map_->write_binary_entries(file));
  return file.write_text('}');
}

VG_Reading VG_Pen_Pattern::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  const bool ascii = opcode.is_ascii();
  VG_READ(ascii ? file.read_ascii_signed(id_) : file.read_binary(id_));
  // Must come before `has_parameter`, which tests only the upper bound and would take an id of 0
  // or below for one with a parameter.
  if (!has_valid_id()) co_return VG_Result::Internal_Error;
  if (has_parameter()) {
    VG_READ(ascii ? file.read_ascii_unsigned(parameter_) : file.read_binary(parameter_));
  }
  VG_READ(ascii ? read_ascii_color_map(file) : read_binary_color_map(opcode, file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Reading VG_Pen_Pattern::read_ascii_color_map(VG_Stream_File& file) {
  int32_t indicator = 0;
  VG_READ(file.read_ascii_signed(indicator));
  // 0 ends the operands without a map, 1 announces one, and any other number is an error.
  if (indicator != 1) co_return indicator == 0 ? VG_Result::Success : VG_Result::Internal_Error;
  // The map is read into a fresh object, so nothing of an earlier map mixes with the new entries.
  color_map_ = VG_Color_Map();
  VG_READ(color_map_->read_nested(file));
  co_return VG_Result::Success;
}

VG_Reading VG_Pen_Pattern::read_binary_color_map(const VG_Opcode& opcode, VG_Stream_File& file) {
  char indicator = 0;
  VG_READ(file.read_binary(indicator));
  if (indicator != '1') co_return indicator == '0' ? VG_Result::Success : VG_Result::Internal_Error;
  color_map_ = VG_Color_Map();
  VG_READ(color_map_->read_contents(file, opcode, true, false));
  co_return VG_Result::Success;
}

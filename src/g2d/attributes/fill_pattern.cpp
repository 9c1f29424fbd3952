/*
 * Writes and reads a fill pattern as a name with an optional scale, and records in the current
 * drawing state what is in force. `sync` decides whether anything needs writing, `write_object`
 * sends the name with the options that differ, and `apply` merges the pattern into the state,
 * where an earlier scale survives a pattern without one.
 */
#include "g2d/attributes/fill_pattern.h"

#include "g2d/io/stream_file.h"
#include "g2d/options/keywords.h"
#include "g2d/state/drawing_state.h"

namespace {

using Id = VG_Fill_Pattern_Id;

constexpr VG_Keyword kPatternNames[] = {
    {Id::Unnamed, ""},
    {Id::Solid, "Solid"},
    {Id::Checkerboard, "Checkerboard"},
    {Id::Crosshatch, "Crosshatch"},
    {Id::Diamonds, "Diamonds"},
    {Id::Horizontal_Bars, "Horizontal Bars"},
    {Id::Slant_Left, "Slant Left"},
    {Id::Slant_Right, "Slant Right"},
    {Id::Square_Dots, "Square Dots"},
    {Id::Vertical_Bars, "Vertical Bars"},
    {Id::User_Defined, "User Defined"},
};

}  // namespace

// Stricter than `sync`: differing scale values count even when neither mask carries a scale.
bool VG_Fill_Pattern::equals(const VG_Fill_Pattern& other) const {
  return id_ == other.id_ && option_mask() == other.option_mask() && differences(other) == 0;
}

VG_Result VG_Fill_Pattern::sync(VG_Stream_File& file) {
  // A scale that stays in force from an earlier pattern is no difference.
  const VG_Fill_Pattern& current = file.current_drawing_state().change<VG_Fill_Pattern>();
  const bool in_force = id_ == current.id_ && option_mask() == current.option_mask() &&
                        (option_mask() & differences(current)) == 0;
  return in_force ? VG_Result() : write(file);
}

VG_Result VG_Fill_Pattern::apply(VG_Stream_File& file) {
  VG_Fill_Pattern& current = file.current_drawing_state().change<VG_Fill_Pattern>();
  current.id_ = id_;
  current.merge_options(*this);
  return VG_Result::Success;
}

VG_Result VG_Fill_Pattern::write_object(VG_Stream_File& file) {
  const auto name = keyword_for(kPatternNames, static_cast<int32_t>(id_));
  if (!name) return VG_Result::Internal_Error;
  VG_Fill_Pattern& current = file.current_drawing_state().get<VG_Fill_Pattern>();
  // Has to be worked out before `apply`, which brings the state's values into line. An option
  // outside the mask is not sent, even if its value differs.
  const uint16_t sent = option_mask() & differences(current);
  // Only a scale calls for the block reference.
  VG_TRY(sent != 0 ? file.write_prologue() : file.flush_pending_drawable());
  VG_TRY(file.write_line("(FillPattern ", VG_Stream_String(*name)));
  VG_TRY(write_ascii_options(*this, file, sent));
  VG_TRY(apply(file));
  // `sync` compares masks, so the state must record just the options this pattern carried,
  // although the merge keeps the value of an earlier scale.
  current.set_option_mask(option_mask());
  return file.write_text(')');
}

VG_Reading VG_Fill_Pattern::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  std::optional<int32_t> id;
  VG_READ(read_keyword(file, kPatternNames, id));
  id_ = id ? static_cast<Id>(*id) : Id::Solid;
  VG_READ(read_ascii_options(*this, file, VG_Result::Internal_Error));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

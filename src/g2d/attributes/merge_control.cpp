/*
 * Writes the merge mode as a quoted keyword in an ASCII record, and reads it back through the same
 * table.
 */
#include "g2d/attributes/merge_control.h"

#include "g2d/io/stream_file.h"
#include "g2d/options/keywords.h"

namespace {

constexpr VG_Keyword kModes[] = {
    {VG_Merge_Mode::Opaque, "opaque"},
    {VG_Merge_Mode::Merge, "merge"},
    {VG_Merge_Mode::Transparent, "transparent"},
};
constexpr size_t kMaxModeLength = 40;

}  // namespace

VG_Result VG_Merge_Control::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  VG_TRY(file.write_line("(LinesOverwrite "));
  const auto word = keyword_for(kModes, static_cast<int32_t>(value_));
  // A mode without a keyword still closes the record, which then carries no word.
  return word ? file.write_text(VG_Quoted{*word}, ')') : file.write_text(')');
}

VG_Reading VG_Merge_Control::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  std::optional<int32_t> mode;
  VG_READ(read_keyword(file, kModes, mode, kMaxModeLength));
  if (mode) value_ = static_cast<VG_Merge_Mode>(*mode);
  // Reached after an unknown word too, so that reading goes on behind the record.
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

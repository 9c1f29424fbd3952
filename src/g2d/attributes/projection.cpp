/*
 * Writes and reads the projection mode as a keyword, in ASCII form only, with one table serving
 * both directions.
 */
#include "g2d/attributes/projection.h"

#include "g2d/io/stream_file.h"
#include "g2d/options/keywords.h"

namespace {

// A mode without an entry here cannot be written and ends in Internal_Error.
constexpr VG_Keyword kModes[] = {
    {VG_Projection_Mode::Normal, "normal"},
    {VG_Projection_Mode::Stretch, "stretch"},
    {VG_Projection_Mode::Chop, "chop"},
};

}  // namespace

VG_Result VG_Projection::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  VG_TRY(file.write_text("(Projection "));
  const auto word = keyword_for(kModes, static_cast<int32_t>(value_));
  if (!word) return VG_Result::Internal_Error;
  return file.write_text(*word, ')');
}

VG_Reading VG_Projection::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  std::optional<int32_t> mode;
  VG_READ(read_keyword(file, kModes, mode));
  // A word outside the table is corrupt data, and `value_` keeps the mode it had.
  if (!mode) co_return VG_Result::Corrupt_Data;
  value_ = static_cast<VG_Projection_Mode>(*mode);
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

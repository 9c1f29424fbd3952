/*
 * Converts a numbered line pattern to and from a keyword or a binary count, and keeps it from
 * being in force together with a dash pattern. sync() compares it with the current drawing state,
 * records it there through apply(), and then writes it.
 */
#include "g2d/attributes/line_pattern.h"

#include "g2d/attributes/dash_pattern.h"
#include "g2d/io/stream_file.h"
#include "g2d/options/keywords.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr uint8_t kBinaryOpcode = 0xCC;

// clang-format off
constexpr VG_Keyword kNames[] = {
    {0, ""},
    {1, "Solid"}, {1, "----"},
    {2, "Dashed"}, {2, "- -"},
    {3, "Dotted"}, {3, "...."},
    {4, "Dash_Dot"}, {4, "-.-."},
    {5, "Short_Dash"}, {5, "- - "},
    {6, "Medium_Dash"},
    {7, "Long_Dash"},
    {8, "Short_Dash_X2"}, {8, "..."},
    {9, "Medium_Dash_X2"},
    {10, "Long_Dash_X2"}, {10, "-- --"},
    {11, "Medium_Long_Dash"},
    {12, "Medium_Dash_Short_Dash_Short_Dash"}, {12, "-..."},
    {13, "Long_Dash_Short_Dash"},
    {14, "Long_Dash_Dot_Dot"}, {14, "-..-.."},
    {15, "Long_Dash_Dot"}, {15, "-.."},
    {16, "Medium_Dash_Dot_Short_Dash_Dot"}, {16, "center"},
    {17, "Sparse_Dot"}, {17, "phantom"},
    {18, "ISO_Dash"}, {18, "__ __"},
    {19, "ISO_Dash_Space"}, {19, "__    __"},
    {20, "ISO_Long_Dash_Dot"}, {20, "____ . ____"},
    {21, "ISO_Long_Dash_Double_Dot"}, {21, "____ .. ____"},
    {22, "ISO_Long_Dash_Triple_Dot"}, {22, "____ ... ____"},
    {23, "ISO_Dot"}, {23, ". . . . . . ."},
    {24, "ISO_Long_Dash_Short_Dash"}, {24, "____ __ ____"},
    {25, "ISO_Long_Dash_Double_Short_Dash"}, {25, "____ __ __ ____"},
    {26, "ISO_Dash_Dot"}, {26, "__ . __"},
    {27, "ISO_Double_Dash_Dot"}, {27, "__ __ . __ __"},
    {28, "ISO_Dash_Double_Dot"}, {28, "__ . . __ . ."},
    {29, "ISO_Double_Dash_Double_Dot"}, {29, "__ __ . . __ __"},
    {30, "ISO_Dash_Triple_Dot"}, {30, "__ . . . __ . . ."},
    {31, "ISO_Double_Dash_Triple_Dot"}, {31, "__ __ . . . __ __"},
};
// clang-format on

}  // namespace

VG_Result VG_Line_Pattern::sync(VG_Stream_File& file) {
  if (equals(file.current_drawing_state().change<VG_Line_Pattern>())) return VG_Result::Success;
  VG_TRY(apply(file));
  return write(file);
}

VG_Result VG_Line_Pattern::apply(VG_Stream_File& file) {
  // Without this reset the state would go on holding a dash pattern that this line pattern has
  // displaced.
  file.current_drawing_state().change<VG_Dash_Pattern>() = VG_Dash_Pattern();
  return VG_Attribute::apply(file);
}

VG_Result VG_Line_Pattern::write_object(VG_Stream_File& file) {
  const bool binary = file.binary_switch() && fits_binary_count(value_);
  const auto name = keyword_for(kNames, value_);
  // One of the two forms is enough: a value without a name can still go out as a binary count. The
  // test comes before any output, so a refused pattern leaves nothing in the stream.
  if (!binary && !name) return VG_Result::Internal_Error;

  VG_TRY(file.write_prologue());
  VG_TRY(file.write_tab_level());
  // Solid and 0 do not call for the line style. From 2 on, "Dashed" for example, the desired style
  // is brought up to date first, as it cannot be sent once this record has begun.
  if (value_ > kSolid) {
    VG_TRY(file.desired_drawing_state().sync(file, VG_Attribute_Bit::kLineStyle));
  }
  // The name is present here, since the check above has refused a pattern with neither form.
  if (!binary) return file.write_text("(LinePattern ", VG_Stream_String(*name), ')');
  VG_TRY(file.write_byte(kBinaryOpcode));
  return file.write_count(value_);
}

VG_Reading VG_Line_Pattern::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (opcode.is_ascii()) {
    // The optional keeps an unknown word, which becomes 1, apart from a word whose number is 0.
    // Several words can share a number: "Dashed" and "- -" both give 2.
    std::optional<int32_t> id;
    VG_READ(read_keyword(file, kNames, id));
    value_ = id.value_or(kSolid);
    VG_READ(opcode.read_end(file));
  } else if (opcode.is(kBinaryOpcode)) {
    VG_READ(file.read_count(value_));
  } else {
    // An unexpected single-byte opcode is reported as bad data, other unexpected opcodes as not
    // valid.
    co_return opcode.is_single_byte() ? VG_Result::Corrupt_Data : VG_Result::Opcode_Not_Valid;
  }
  co_return VG_Result::Success;
}

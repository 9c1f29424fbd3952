/*
 * Sends line style options as differences from the current drawing state, and reads them from an
 * ASCII option list. write_object() first narrows the given options by the desired line weight,
 * then sends those that differ, then merges the narrowed set into the current state. Truth values,
 * joins and caps share one keyword format, which finds its table through the overloads of
 * words_of().
 */
#include "g2d/attributes/line_style.h"

#include "g2d/attributes/line_weight.h"
#include "g2d/io/stream_file.h"
#include "g2d/options/keywords.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr VG_Keyword kTruthWords[] = {{true, "true"},   {true, "TRUE"},   {true, "1"},
                                      {false, "false"}, {false, "FALSE"}, {false, "0"}};
constexpr VG_Keyword kJoinWords[] = {{VG_Join::Miter, "miter"},
                                     {VG_Join::Bevel, "bevel"},
                                     {VG_Join::Round, "round"},
                                     {VG_Join::Diamond, "diamond"}};
constexpr VG_Keyword kCapWords[] = {{VG_Cap::Butt, "butt"},
                                    {VG_Cap::Square, "square"},
                                    {VG_Cap::Round, "round"},
                                    {VG_Cap::Diamond, "diamond"}};

// Only the type of the argument selects the table; its value is ignored.
VG_Vocabulary words_of(bool) { return kTruthWords; }
VG_Vocabulary words_of(VG_Join) { return kJoinWords; }
VG_Vocabulary words_of(VG_Cap) { return kCapWords; }

// The options that show on lines without width, too.
constexpr uint16_t kPatternOptions =
    VG_Line_Style::VG_Adapt_Patterns::kBit | VG_Line_Style::VG_Pattern_Scale::kBit;

}  // namespace

template <class Choice>
VG_Reading VG_Style_Word_Format<Choice>::read(VG_Stream_File& file, VG_Option_Form, Value& value) {
  std::optional<int32_t> found;
  // The old value serves only to pick the table, and stays in place if the word is unknown.
  VG_READ(read_keyword(file, words_of(value), found));
  if (!found) co_return VG_Result::Corrupt_Data;
  value = static_cast<Value>(*found);
  co_return VG_Result::Success;
}

template <class Choice>
VG_Result VG_Style_Word_Format<Choice>::write(VG_Stream_File& file, VG_Option_Form, Value value) {
  const auto word = keyword_for(words_of(value), static_cast<int32_t>(value));
  if (!word) return VG_Result::Internal_Error;
  return file.write_text(' ', *word);
}

template struct VG_Style_Word_Format<bool>;
template struct VG_Style_Word_Format<VG_Join>;
template struct VG_Style_Word_Format<VG_Cap>;

// equals() compares the option masks too, so a style that gives fewer options than the state holds
// is still written, though it may find nothing to send.
VG_Result VG_Line_Style::sync(VG_Stream_File& file) {
  return equals(file.current_drawing_state().change<VG_Line_Style>()) ? VG_Result() : write(file);
}

VG_Result VG_Line_Style::apply(VG_Stream_File& file) {
  file.current_drawing_state().change<VG_Line_Style>().merge_options(*this);
  return VG_Result::Success;
}

uint16_t VG_Line_Style::options_that_matter(VG_Stream_File& file) const {
  const uint16_t of_patterns = option_mask() & kPatternOptions;
  // Pattern options alone need no look at the line weight. If 0x111 is given, a weight of 5 keeps
  // it whole, while a weight of 0 leaves 0x101 and drops the join.
  if (option_mask() == of_patterns) return of_patterns;
  const bool has_width = file.desired_drawing_state().change<VG_Line_Weight>().weight() > 0;
  return has_width ? option_mask() : of_patterns;
}

VG_Result VG_Line_Style::write_object(VG_Stream_File& file) {
  // A drawable still held back belongs to the earlier style, so it goes out before the state is
  // compared and changed.
  VG_TRY(file.flush_pending_drawable());
  VG_Line_Style& current = file.current_drawing_state().change<VG_Line_Style>();
  const uint16_t wanted = options_that_matter(file);
  // With 0x111 wanted and only the join different, 0x010 is sent.
  if (const uint16_t sent = wanted & differences(current); sent != 0) {
    // Only the pattern options call for the block reference.
    if (sent & kPatternOptions) VG_TRY(file.write_prologue());
    VG_TRY(file.write_line("(LineStyle"));
    VG_TRY(write_ascii_options(*this, file, sent));
    VG_TRY(file.write_text(')'));
  }
  // Merges what mattered, not all that was given: a join left out for lack of width stays
  // unrecorded, so it still counts as different once there is a width. This also runs when nothing
  // was sent.
  current.merge_options(*this, wanted);
  return VG_Result::Success;
}

VG_Reading VG_Line_Style::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(read_ascii_options(*this, file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

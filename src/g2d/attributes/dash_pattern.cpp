/*
 * Writes and reads dash patterns as an id with an optional list of values, and keeps the list of
 * patterns declared known. Writing leaves the values out when the file's list has an equal pattern
 * under that id. Reading fills local variables and changes the pattern only after the whole
 * operand has been read and checked.
 */
#include "g2d/attributes/dash_pattern.h"

#include <algorithm>

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

constexpr size_t kValuesPerLine = 6;

}  // namespace

void VG_Dash_Pattern::set(int32_t id, VG_Vector<int16_t> values) {
  if (values.size() % 2 != 0 || values.size() > kMaxValues) throw VG_Result(VG_Result::Usage_Error);
  id_ = id;
  values_ = std::move(values);
}

VG_Result VG_Dash_Pattern::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  VG_TRY(file.desired_drawing_state().sync(file, VG_Attribute_Bit::kLineStyle));
  VG_TRY(file.write_line("(DashPattern ", id_));
  // For an unknown id `find` gives the null pattern, whose id is -1, so a pattern with any other
  // id compares unequal and its values are written.
  if (!equals(file.dash_patterns().find(id_))) VG_TRY(write_values(file));
  return file.write_text(')');
}

VG_Result VG_Dash_Pattern::write_values(VG_Stream_File& file) const {
  for (size_t i = 0; i < values_.size(); ++i) {
    VG_TRY(file.write_text(i == 0 ? ' ' : ','));
    if (i % kValuesPerLine == 0) VG_TRY(file.write_line('\t'));
    VG_TRY(file.write_text(values_[i]));
  }
  return VG_Result::Success;
}

VG_Reading VG_Dash_Pattern::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  int32_t id = 0;
  VG_Vector<int16_t> values;
  uint8_t next = 0;
  VG_READ(file.read_ascii_signed(id));
  VG_READ(file.peek(next));
  for (bool more = next != ')'; more;) {
    if (values.size() == kMaxValues) co_return VG_Result::Corrupt_Data;
    int32_t value = 0;
    VG_READ(file.read_ascii_signed(value));
    values.push_back(static_cast<int16_t>(value));
    VG_READ(file.peek(next));
    more = next == ',';
    if (more) file.skip(1);
  }
  VG_READ(opcode.read_end(file));
  // Tested before `set`, which would throw for an odd count, whereas bad stream data is reported
  // as a result.
  if (values.size() % 2 != 0) co_return VG_Result::Corrupt_Data;
  set(id, std::move(values));
  co_return VG_Result::Success;
}

VG_Result VG_Dash_Pattern_List::add(const VG_Dash_Pattern& pattern) {
  VG_TRY(VG_Item_List::add(pattern));
  // Measured on the stored copy, whose capacity may differ from that of the source.
  value_memory_ += items_.back().values().capacity() * sizeof(int16_t);
  return VG_Result::Success;
}

size_t VG_Dash_Pattern_List::held_memory() const {
  return items_.capacity() * sizeof(VG_Dash_Pattern) + value_memory_;
}

// The reference points into the list or to its null pattern, so a later `add` may invalidate it.
const VG_Dash_Pattern& VG_Dash_Pattern_List::find(int32_t id) const {
  const auto found = std::ranges::find(items_.rbegin(), items_.rend(), id, &VG_Dash_Pattern::id);
  return found == items_.rend() ? null_pattern_ : *found;
}

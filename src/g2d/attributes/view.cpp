/*
 * Writes, reads and synchronises the initial view, given either as a box or as the name of a named
 * view. A name is resolved through the named views of a drawing state: the current one when
 * reading or writing, the desired one in `sync`. `sync` therefore writes the definition first, so
 * that `write_object` then finds it among those the stream has had. Reading a name copies the box
 * of its definition, so a named view carries a box as well.
 */
#include "g2d/attributes/view.h"

#include "g2d/definitions/named_view.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

namespace {

bool begins_name(uint8_t byte) { return byte == '\'' || byte == '"' || byte == '{'; }

// A 16-bit name has to be read, for a scan could take its bytes for syntax.
VG_Reading discard_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  uint8_t first = 0;
  VG_Stream_String name;
  VG_READ(file.peek_past_whitespace(first));
  if (begins_name(first)) VG_READ(name.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

}  // namespace

bool VG_View::is_defined(VG_Stream_File& file) const {
  auto& views = file.current_drawing_state().get<VG_Named_View_List>();
  if (views.is_empty()) return false;
  // A blank name passes as soon as the stream has defined any named view at all.
  return name_.is_empty() || views.find_by_name(name_) != nullptr;
}

VG_Result VG_View::write_object(VG_Stream_File& file) {
  const VG_Logical_Box box = named_ ? box_ : view_box_to_write(box_, file);
  if (named_) VG_TRY(name_.check_length(file));
  VG_TRY(file.write_prologue());
  if (named_ && !is_defined(file)) return VG_Result::Named_View_Not_Found;
  // Done before the opening text, so that nothing it may write lands among the operands of the
  // view.
  if (named_) VG_TRY(sync_code_page_for(file, name_));
  VG_TRY(file.write_line("(View "));
  VG_TRY(named_ ? name_.write(file, true) : file.write_text(box.minimum, ' ', box.maximum));
  return file.write_text(')');
}

VG_Result VG_View::sync(VG_Stream_File& file) {
  // A reader of a named view holds the box of its definition as written, and so must the current
  // state. A blank name refers to no definition, and leaves a reader with the box that it was
  // given.
  VG_View as_read = *this;
  VG_Named_View* definition = nullptr;
  if (named_ && !name_.is_empty()) {
    auto& views = file.desired_drawing_state().change<VG_Named_View_List>();
    definition = views.find_by_name(name_);
    if (!definition) return VG_Result::Named_View_Not_Found;
    // A definition without a box leaves `as_read` with the box this view already had.
    if (definition->box()) as_read.box_ = view_box_to_write(*definition->box(), file);
  } else if (named_ && !is_defined(file)) {
    return VG_Result::Named_View_Not_Found;
  }
  const VG_View& current = file.current_drawing_state().change<VG_View>();
  // `equals` compares boxes alone, so the flag and the name are tested here. A plain box and a
  // named view with the same corners still count as different.
  if (as_read.equals(current) && named_ == current.named_ && (!named_ || name_ == current.name_)) {
    return VG_Result::Success;
  }
  if (definition) VG_TRY(definition->write(file));
  VG_TRY(as_read.apply(file));
  return write(file);
}

VG_Result VG_View::apply(VG_Stream_File& file) {
  VG_View& current = file.current_drawing_state().change<VG_View>();
  // All three fields are replaced together, so a plain box that follows a named view leaves no old
  // name behind.
  current.box_ = box_;
  current.name_ = name_;
  current.named_ = named_;
  return VG_Result::Success;
}

VG_Result VG_View::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  return resume_or_begin([&] { return discard_operands(opcode, file); });
}

VG_Reading VG_View::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  uint8_t first = 0;
  VG_READ(file.peek_past_whitespace(first));
  // The first byte decides the form: a quote or an opening brace begins a name, and anything else
  // is read as the corners of a box.
  named_ = begins_name(first);
  if (named_) {
    VG_READ(read_reference(file));
  } else {
    VG_READ(file.read_ascii_box(box_));
    // Each corner is transformed by itself and the two are not sorted afterwards.
    box_ = {file.transformed(box_.minimum), file.transformed(box_.maximum)};
  }
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Reading VG_View::read_reference(VG_Stream_File& file) {
  auto& views = file.current_drawing_state().change<VG_Named_View_List>();
  // Tested before the name is read, so even a blank name is corrupt data in a stream that has
  // defined no named view.
  if (views.is_empty()) co_return VG_Result::Corrupt_Data;
  VG_READ(name_.read(file));
  // A blank name refers to no definition, so `box_` stays as it was.
  if (name_.is_empty()) co_return VG_Result::Success;
  const VG_Named_View* definition = views.find_by_name(name_);
  // A definition that has no box is refused like a missing one, since there would be nothing to
  // copy.
  if (!definition || !definition->box()) co_return VG_Result::Corrupt_Data;
  box_ = *definition->box();
  co_return VG_Result::Success;
}

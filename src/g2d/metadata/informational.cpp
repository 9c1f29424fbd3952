/*
 * Carries one descriptive text between the stream and the current drawing state: reading fills
 * `text_`, and `apply` copies it into the state's object of the same class. `type_id()` picks both
 * the opcode and that object, so one body serves every class built on it.
 */
#include "g2d/metadata/informational.h"

#include <algorithm>

#include "g2d/io/stream_file.h"
#include "g2d/model/class_table.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

namespace {

// The plot information of these writers gives its paper size in the wrong unit.
constexpr std::u16string_view kOldCreators[] = {
    u"Genuine Meridax 2000i (15.05",
    u"Genuine Meridax 2000 (15.0",
    u"Genuine Meridax 2000i (U",
    u"Genuine Meridax 2000 (T",
};

bool names_old_creator(std::u16string_view text) {
  return std::ranges::any_of(kOldCreators, [&](auto name) { return text.find(name) != text.npos; });
}

}  // namespace

VG_Result VG_Informational::write_object(VG_Stream_File& file) {
  if (text_.is_empty()) return VG_Result::Success;
  // Comes before the prologue, so a text that is refused writes none of this object.
  VG_TRY(text_.check_length(file));
  VG_TRY(file.write_prologue());
  VG_TRY(sync_code_page_for(file, text_));
  return file.write_line(ascii_opcode_of(type_id()), ' ', text_, ')');
}

VG_Result VG_Informational::apply(VG_Stream_File& file) {
  VG_Object& stored = file.current_drawing_state().change_member(type_id());
  static_cast<VG_Informational&>(stored).text_ = text_;
  if (type_id() == VG_Type_Id::Creator && names_old_creator(text_.wide_view())) {
    // Nothing here turns the switch off: a later creator that matches no name leaves it on.
    file.set_old_creator_switch(true);
  }
  return VG_Result::Success;
}

VG_Reading VG_Informational::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_READ(text_.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

#include "g2d/definitions/named_view.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"
#include "g2d/state/drawing_state.h"

// A growing list must move its views: copies would forget that they were written.
static_assert(std::is_nothrow_move_constructible_v<VG_Named_View>);

namespace {

// Unlike everything else that is read, a named view is translated first and never rotated. The
// objects that an append reads give the writer's current state each box as the stream holds it,
// since that is the form its writes are compared in.
VG_Logical_Point corner_as_read(VG_Logical_Point corner, VG_Stream_File& file) {
  if (!file.transform_switch() || file.mode() == VG_Stream_File::Block_Append) return corner;
  const VG_Transform& transform = file.transform();
  const auto convert = [](double value, int32_t translation, double scale) {
    return clamp_to_int32((value + translation) * scale);
  };
  return {convert(corner.x, transform.translation.x, transform.scale_x),
          convert(corner.y, transform.translation.y, transform.scale_y)};
}

std::shared_ptr<const VG_Stream_String> shared(VG_Stream_String name) {
  return std::allocate_shared<const VG_Stream_String>(VG_Allocator<VG_Stream_String>(),
                                                      std::move(name));
}

const VG_Stream_String kNoName;

// A shared name, with its count of owners.
constexpr size_t kSharedNameMemory = sizeof(VG_Stream_String) + 2 * sizeof(void*);

}  // namespace

VG_Named_View::VG_Named_View(VG_Logical_Box box, VG_Stream_String name)
    : box_(box), name_(shared(std::move(name))) {}

const VG_Stream_String& VG_Named_View::name() const { return name_ ? *name_ : kNoName; }

VG_Logical_Box view_box_to_write(VG_Logical_Box box, VG_Stream_File& file) {
  VG_Logical_Box ordered = VG_Logical_Box::empty();
  ordered.extend(file.transformed(box.minimum));
  ordered.extend(file.transformed(box.maximum));
  return ordered;
}

void VG_Named_View::set_box(VG_Logical_Box box) {
  box_ = box;
  written_.clear();
}

// The current state holds each box as the stream has it, whether it was written or read before an
// append, so a box is compared in the form that it would be written in.
bool VG_Named_View::redefines(VG_Stream_File& file) const {
  const VG_Named_View* known =
      file.current_drawing_state().get<VG_Named_View_List>().find_by_name(name());
  return known && box_ && known->box_ != view_box_to_write(*box_, file);
}

VG_Result VG_Named_View::write_object(VG_Stream_File& file) {
  if (!box_) return VG_Result::Usage_Error;
  if (written_.is_set(file)) return VG_Result::Success;
  if (redefines(file)) return VG_Result::Usage_Error;
  VG_TRY(name().check_length(file));
  VG_TRY(file.write_prologue());
  // The prologue may have synchronised a view that refers to this one, or to another of its name.
  if (written_.is_set(file)) return VG_Result::Success;
  if (redefines(file)) return VG_Result::Usage_Error;
  VG_TRY(sync_code_page_for(file, name()));
  const VG_Logical_Box box = view_box_to_write(*box_, file);
  VG_TRY(file.write_line("(NamedView ", box.minimum, ' ', box.maximum, ' ', name(), ')'));
  written_.set(file);
  // A reader of the stream now knows the name with that box, and so must the writer's current
  // state.
  return VG_Named_View(box, name_).apply(file);
}

// A stream keeps the first definition of a name, which is all that a lookup finds, so a later one
// adds no entry.
VG_Result VG_Named_View::apply(VG_Stream_File& file) {
  VG_Named_View_List& views = file.current_drawing_state().change<VG_Named_View_List>();
  return views.find_by_name(name()) ? VG_Result() : views.add(*this);
}

VG_Reading VG_Named_View::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_Logical_Box box;
  VG_READ(file.read_ascii_box(box));
  set_box({corner_as_read(box.minimum, file), corner_as_read(box.maximum, file)});
  VG_Stream_String name;
  VG_READ(name.read(file));
  name_ = shared(std::move(name));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

VG_Result VG_Named_View_List::add(const VG_Named_View& view) {
  // Each entry counts the name, which the lists of a reader and of a writer may share, as its own.
  const size_t name_memory = kSharedNameMemory + view.name().held_memory();
  VG_TRY(check_room(sizeof(VG_Named_View) + name_memory));
  VG_TRY(VG_Item_List::add(view));
  name_memory_ += name_memory;
  return VG_Result::Success;
}

size_t VG_Named_View_List::growth_memory() const {
  const size_t full =
      items_.size() == items_.capacity() ? std::max<size_t>(items_.capacity(), 1) : 0;
  return full * sizeof(VG_Named_View) + by_name_.growth_memory(items_.size() + 1);
}

size_t VG_Named_View_List::held_memory() const {
  return items_.capacity() * sizeof(VG_Named_View) + name_memory_ + by_name_.held_memory();
}

VG_Named_View* VG_Named_View_List::find_by_name(const VG_Stream_String& name) {
  const auto name_of = [](const VG_Named_View& view) -> const VG_Stream_String& {
    return view.name();
  };
  const auto position = by_name_.find(items_, name, name_of);
  return position ? &items_[*position] : nullptr;
}

VG_Result VG_Named_View_List::write_object(VG_Stream_File& file) {
  VG_TRY(file.write_prologue());
  for (VG_Named_View& view : items_) VG_TRY(view.write(file));
  return VG_Result::Success;
}

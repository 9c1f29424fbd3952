#include "g2d/attributes/url_list.h"

#include <algorithm>

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

// A growing list must move its items: copies would forget that they were emitted.
static_assert(std::is_nothrow_move_constructible_v<VG_URL_Item>);

VG_URL_Item::VG_URL_Item(VG_Stream_String address, int32_t index, VG_Stream_String friendly_name)
    : texts_(std::allocate_shared<Texts>(VG_Allocator<Texts>(),
                                         Texts{std::move(address), std::move(friendly_name)})),
      index_(index) {}

bool VG_URL_Item::is_same_link(const VG_URL_Item& other) const {
  return address() == other.address() && friendly_name() == other.friendly_name();
}

bool VG_URL_List::equals(const VG_URL_List& other) const {
  return std::ranges::equal(items_, other.items_, &VG_URL_Item::is_same_link);
}

VG_Result VG_URL_List::add(const VG_URL_Item& item) {
  const size_t texts = sizeof(VG_URL_Item::Texts) + item.address().held_memory() +
                       item.friendly_name().held_memory();
  VG_TRY(check_room(sizeof(VG_URL_Item) + texts));
  VG_TRY(VG_Item_List::add(item));
  text_memory_ += texts;
  return VG_Result::Success;
}

VG_Result VG_URL_List::define(const VG_URL_Item& item) {
  const VG_URL_Item* newest = find(item.index());
  return newest && newest->is_same_link(item) ? VG_Result() : add(item);
}

size_t VG_URL_List::held_memory() const {
  return items_.capacity() * sizeof(VG_URL_Item) + text_memory_ + by_index_.held_memory();
}

VG_URL_Item* VG_URL_List::find_to_change(int32_t index) {
  const auto position = by_index_.find(items_, index, std::mem_fn(&VG_URL_Item::index));
  return position ? &items_[*position] : nullptr;
}

VG_Result VG_URL_List::write_object(VG_Stream_File& file) {
  if (is_empty()) return VG_Result::Success;
  if (file.target_version() < VG_Version::kUrlItems) return file.write_text(items_[0].address());
  for (const VG_URL_Item& item : items_) {
    if (&item != &items_.front()) VG_TRY(file.write_text(' '));
    VG_TRY(write_item(item, file));
  }
  return VG_Result::Success;
}

VG_Result VG_URL_List::check_lengths(VG_Stream_File& file) const {
  if (is_empty()) return VG_Result::Success;
  if (file.target_version() < VG_Version::kUrlItems) return items_[0].address().check_length(file);
  for (const VG_URL_Item& item : items_) {
    if (is_emitted(item, file)) continue;
    VG_TRY(item.address().check_length(file));
    VG_TRY(item.friendly_name().check_length(file));
  }
  return VG_Result::Success;
}

bool VG_URL_List::is_emitted(const VG_URL_Item& item, VG_Stream_File& file) {
  const VG_URL_Item* listed =
      file.desired_drawing_state().get<VG_URL_List>().find_to_change(item.index_);
  return listed && listed->emitted_.is_set(file) && listed->is_same_link(item);
}

// A reader takes the newest link that came with an index, so the table's link under that index
// counts as sent only while it is that one.
VG_Result VG_URL_List::write_item(const VG_URL_Item& item, VG_Stream_File& file) {
  if (is_emitted(item, file)) return file.write_text(item.index_);
  VG_TRY(file.write_text('(', item.index_, ' ', item.address(), ' ', item.friendly_name(), ')'));
  // The writer keeps the table of links that a reader builds from the definitions, so that what the
  // stream holds is counted on both sides alike.
  VG_TRY(file.current_drawing_state().get<VG_URL_List>().define(item));
  VG_URL_Item* listed = file.desired_drawing_state().get<VG_URL_List>().find_to_change(item.index_);
  if (listed && listed->is_same_link(item)) {
    listed->emitted_.set(file);
  } else if (listed) {
    listed->emitted_.clear();
  }
  return VG_Result::Success;
}

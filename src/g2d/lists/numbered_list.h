#pragma once

#include <algorithm>

#include "g2d/lists/list_index.h"
#include "g2d/lists/list_object.h"
#include "g2d/model/item_list.h"
#include "g2d/values/catch_result.h"

// The layers or the object nodes that a stream has mentioned. Lookups find the newest entry, and
// their result is valid until the list changes.
template <class Item, VG_Type_Id Id>
class VG_Numbered_List : public VG_Item_List<Item>, public VG_List_Object {
 public:
  static constexpr VG_Type_Id kTypeId = Id;
  VG_Type_Id type_id() const final { return Id; }

  // A bare mention of a known number tells nothing new, and adds no entry; nor does a mention that
  // equals the newest entry, since every lookup would then find what it finds now.
  VG_Result add(const Item& item) {
    return vg_catch_result([&]() -> VG_Result {
      if (item.name().is_empty() && find(item.number())) return VG_Result::Success;
      if (!this->items_.empty() && this->items_.back().same_entry(item)) return VG_Result::Success;
      VG_TRY(VG_Item_List<Item>::add(item));
      name_memory_ += item.name().held_memory();
      largest_number_ = std::max(largest_number_, item.number());
      return VG_Result::Success;
    });
  }

  void remove_all() {
    VG_Item_List<Item>::remove_all();
    by_number_ = {};
    by_name_ = {};
    largest_number_ = 0;
    name_memory_ = 0;
  }

  // What the entries and their indexes take.
  size_t held_memory() const final {
    return this->items_.capacity() * sizeof(Item) + name_memory_ + by_number_.held_memory() +
           by_name_.held_memory();
  }

  size_t text_memory() const final { return name_memory_; }

  const Item* find(int32_t number) {
    return at(by_number_.find(this->items_, number, [](const Item& i) { return i.number(); }));
  }

  // Whether a reader that meets `number` with `name` keeps the name it has for that number, so
  // that the number alone says as much. An empty name asks for nothing new.
  bool holds(int32_t number, const VG_Stream_String& name) {
    const Item* known = find(number);
    return known && (name.is_empty() || known->name() == name);
  }

  // Nothing has the empty name.
  const Item* find_by_name(const VG_Stream_String& name) {
    if (name.is_empty()) return nullptr;
    const auto name_of = [](const Item& item) -> const VG_Stream_String& { return item.name(); };
    return at(by_name_.find(this->items_, name, name_of));
  }

  // At least 0.
  int32_t largest_number() const { return largest_number_; }

 private:
  const Item* at(std::optional<size_t> position) const {
    return position ? &this->items_[*position] : nullptr;
  }

  VG_List_Index<int32_t, VG_Among_Equals::Newest_Wins> by_number_;
  VG_Name_Index<VG_Among_Equals::Newest_Wins> by_name_;
  int32_t largest_number_ = 0;
  size_t name_memory_ = 0;  // The names' characters.
};

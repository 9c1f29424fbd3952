#pragma once

#include <cstdint>

#include "g2d/values/allocator.h"
#include "g2d/values/catch_result.h"
#include "g2d/values/result.h"

// A list that owns copies of its items, in the order in which they were added.
template <class Item>
class VG_Item_List {
 public:
  bool is_empty() const { return items_.empty(); }
  int32_t count() const { return static_cast<int32_t>(items_.size()); }
  const VG_Vector<Item>& items() const { return items_; }

  VG_Result add(const Item& item) {
    return vg_catch_result([&]() -> VG_Result {
      items_.push_back(item);
      return VG_Result::Success;
    });
  }
  void remove_all() { items_.clear(); }

 protected:
  VG_Vector<Item> items_;
};

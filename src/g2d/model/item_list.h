#pragma once

#include <cstdint>
#include <new>

#include "g2d/values/allocator.h"
#include "g2d/values/result.h"

// A list that owns copies of its items, in the order in which they were added.
template <class Item>
class VG_Item_List {
 public:
  bool is_empty() const { return items_.empty(); }
  int32_t count() const { return static_cast<int32_t>(items_.size()); }
  const VG_Vector<Item>& items() const { return items_; }

  VG_Result add(const Item& item) try {
    items_.push_back(item);
    return VG_Result::Success;
  } catch (VG_Result failure) {
    return failure;
  } catch (const std::bad_alloc&) {
    return VG_Result::Out_Of_Memory;
  }
  void remove_all() { items_.clear(); }

 protected:
  VG_Vector<Item> items_;
};

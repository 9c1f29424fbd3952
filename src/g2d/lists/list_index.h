#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "g2d/values/allocator.h"
#include "g2d/values/stream_string.h"

enum class VG_Among_Equals { First_Wins, Newest_Wins };

// Finds items by a key in a list that only grows. It catches up with the list when it is asked, so
// a list that nobody searches pays nothing for it.
template <class Key, VG_Among_Equals Rule>
class VG_List_Index {
 public:
  // The position of the item for which `key_of` gives `key`.
  template <class Item, class Key_Of>
  std::optional<size_t> find(const VG_Vector<Item>& items, const Key& key, Key_Of key_of) {
    for (; covered_ < items.size(); ++covered_) {
      const auto [entry, added] = positions_.try_emplace(key_of(items[covered_]), covered_);
      if (added) key_memory_ += key_memory(entry->first);
      if (Rule == VG_Among_Equals::Newest_Wins) entry->second = covered_;
    }
    const auto found = positions_.find(key);
    return found == positions_.end() ? std::nullopt : std::optional(found->second);
  }

  // What the index takes: its buckets, a node for each key, and the keys' own characters.
  size_t held_memory() const {
    return positions_.bucket_count() * sizeof(void*) + positions_.size() * kNodeMemory +
           key_memory_;
  }

 private:
  using Allocator = VG_Allocator<std::pair<const Key, size_t>>;
  // A node holds its pair, the link to the next one and the key's hash.
  static constexpr size_t kNodeMemory =
      sizeof(std::pair<const Key, size_t>) + sizeof(void*) + sizeof(size_t);

  static size_t key_memory(int32_t) { return 0; }
  static size_t key_memory(const std::string& key) { return key.capacity(); }

  std::unordered_map<Key, size_t, std::hash<Key>, std::equal_to<Key>, Allocator> positions_;
  size_t covered_ = 0;
  size_t key_memory_ = 0;
};

// Two names have the same key exactly when they are equal.
std::string name_key(const VG_Stream_String& name);

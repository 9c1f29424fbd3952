#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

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

  std::unordered_map<Key, size_t, std::hash<Key>, std::equal_to<Key>, Allocator> positions_;
  size_t covered_ = 0;
  size_t key_memory_ = 0;
};

// Two names are the same exactly when they have the same form and the same characters.
size_t name_hash(const VG_Stream_String& name);
bool is_same_name(const VG_Stream_String& name, const VG_Stream_String& other);

// As VG_List_Index, for names. It keeps no copy of a name, only its hash beside the position of
// an item that has it, in one table that it probes in turn, and compares with the items' own
// names: an index of long names takes no more than one of short ones.
template <VG_Among_Equals Rule>
class VG_Name_Index {
 public:
  // The position of the item for which `name_of` gives `name`.
  template <class Item, class Name_Of>
  std::optional<size_t> find(const VG_Vector<Item>& items, const VG_Stream_String& name,
                             Name_Of name_of) {
    for (; covered_ < items.size(); ++covered_) enter(items, covered_, name_of);
    if (slots_.empty()) return std::nullopt;
    const Slot& slot =
        slots_[slot_of(items, name, static_cast<uint32_t>(name_hash(name)), name_of)];
    return slot.is_free() ? std::nullopt : std::optional(slot.position);
  }

  // What the index takes: its table.
  size_t held_memory() const { return slots_.capacity() * sizeof(Slot); }
  // What the table may grow by once it has entered `count` items: its room is doubled as often as
  // it takes to keep half of it free.
  size_t growth_memory(size_t count) const {
    size_t size = slots_.size();
    while (2 * count > size) size = std::max<size_t>(kFirstSize, 2 * size);
    return (size - slots_.size()) * sizeof(Slot);
  }

 private:
  // Half of a hash is enough to tell names apart, and a list within any bound has fewer than
  // 2^32 - 1 items.
  struct Slot {
    static constexpr uint32_t kFree = UINT32_MAX;
    uint32_t hash = 0;
    uint32_t position = kFree;
    bool is_free() const { return position == kFree; }
  };

  template <class Item, class Name_Of>
  void enter(const VG_Vector<Item>& items, size_t position, Name_Of name_of) {
    // At most half of the slots are taken, so that a probe soon meets a free one.
    if (2 * (taken_ + 1) > slots_.size()) grow();
    const VG_Stream_String& name = name_of(items[position]);
    const auto hash = static_cast<uint32_t>(name_hash(name));
    Slot& slot = slots_[slot_of(items, name, hash, name_of)];
    if (slot.is_free()) {
      slot = {hash, static_cast<uint32_t>(position)};
      ++taken_;
    } else if (Rule == VG_Among_Equals::Newest_Wins) {
      slot.position = static_cast<uint32_t>(position);
    }
  }

  // The slot of the item of that name, or the free slot where it would go.
  template <class Item, class Name_Of>
  size_t slot_of(const VG_Vector<Item>& items, const VG_Stream_String& name, uint32_t hash,
                 Name_Of name_of) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.is_free()) return at;
      if (slot.hash == hash && is_same_name(name_of(items[slot.position]), name)) return at;
    }
  }

  void grow() {
    const size_t size = std::max<size_t>(kFirstSize, 2 * slots_.size());
    const VG_Vector<Slot> old = std::exchange(slots_, VG_Vector<Slot>(size));
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.is_free()) continue;
      size_t at = slot.hash & mask;
      while (!slots_[at].is_free()) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }
  static constexpr size_t kFirstSize = 16;

  VG_Vector<Slot> slots_;  // A power of two of them, or none.
  size_t taken_ = 0;
  size_t covered_ = 0;
};

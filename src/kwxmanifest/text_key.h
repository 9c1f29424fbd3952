#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_set>

#include "kwxutil/string.h"

namespace KWXManifest {

// The texts that make an item of a list a repetition of another. They are borrowed from the item.
template <size_t Count>
struct TextKey {
  std::array<const KWXUtil::String*, Count> texts;

  bool operator==(const TextKey& other) const {
    return std::ranges::equal(texts, other.texts,
                              [](auto* left, auto* right) { return *left == *right; });
  }

  struct Hash {
    size_t operator()(const TextKey& key) const {
      size_t hash = 0;
      for (const KWXUtil::String* text : key.texts) hash = hash * 31 + text->hash();
      return hash;
    }
  };
  using Set = std::unordered_set<TextKey, Hash>;
};

// Appends to `items` each of `more` that is not null and whose key no item has yet.
template <class Items, class KeyOf>
void appendDistinct(Items& items, const Items& more, KeyOf keyOf) {
  typename decltype(keyOf(*items[0]))::Set keys(items.size() + more.size());
  for (const auto& item : items) {
    if (item) keys.insert(keyOf(*item));
  }
  for (const auto& item : more) {
    if (item && keys.insert(keyOf(*item)).second) items.push_back(item);
  }
}

}  // namespace KWXManifest

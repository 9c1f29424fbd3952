#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "kwxutil/string.h"
#include "kwxutil/vector.h"

namespace KWXUtil {

// The toolkit's lookup table: a `Vector` of pairs sorted by key, with no key twice. Strings sort
// by `String::compare`, so a key is found in either form. Inserting or erasing invalidates
// pointers to pairs.
template <class Key, class Value>
class _BaseMap {
 public:
  struct pair {
    Key first{};
    Value second{};
  };
  using iterator = pair*;
  using const_iterator = const pair*;

  uint32_t size() const { return pairs_.size(); }
  bool empty() const { return pairs_.empty(); }

  pair* begin() { return pairs_.begin(); }
  pair* end() { return pairs_.end(); }
  const pair* begin() const { return pairs_.begin(); }
  const pair* end() const { return pairs_.end(); }

  // The pair of `key`, or `end()`.
  const pair* find(const Key& key) const {
    const pair* place = placeOf(key);
    return holds(place, key) ? place : end();
  }
  pair* find(const Key& key) { return const_cast<pair*>(std::as_const(*this).find(key)); }
  bool contains(const Key& key) const { return find(key) != end(); }

  // A copy of the value of `key`; zero, null or empty when there is none.
  Value lookup(const Key& key) const {
    const pair* found = find(key);
    return found != end() ? found->second : Value{};
  }

  // The pair of `key`. A key that is present keeps its value: to replace one, erase it first.
  pair* insert(const Key& key, Value value) {
    const pair* place = placeOf(key);
    if (holds(place, key)) return const_cast<pair*>(place);
    return pairs_.insert(place, {key, std::move(value)});
  }
  pair* insert(const pair& entry) { return insert(entry.first, entry.second); }

  // The value of `key`, which is inserted as zero, null or empty when absent.
  Value& operator[](const Key& key) { return insert(key, Value{})->second; }

  void erase(const Key& key) { pairs_.erase(find(key)); }
  void clear() { pairs_.clear(); }

 private:
  static bool less(const Key& left, const Key& right) {
    if constexpr (std::is_same_v<Key, String>) {
      return left.compare(right) < 0;
    } else {
      return left < right;
    }
  }

  const pair* placeOf(const Key& key) const {
    return std::partition_point(begin(), end(),
                                [&key](const pair& entry) { return less(entry.first, key); });
  }
  bool holds(const pair* place, const Key& key) const {
    return place != end() && place->first == key;
  }

  Vector<pair> pairs_;
};

template <class Key, class Value>
class Map : public _BaseMap<Key, Value> {};

}  // namespace KWXUtil

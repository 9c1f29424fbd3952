#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// The values of one section of a host text file, in file order. A value costs its text and eight
// bytes more, so that a file of many short lines takes memory near its own size.
//
// An entry is a pair of views into the list, valid until the list next changes. A list holds at
// most 4 Gi characters; beyond that, adding throws std::length_error.
class KeyValueList {
 public:
  using Entry = std::pair<std::u16string_view, std::u16string_view>;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Entry;

    Iterator() = default;
    Iterator(const KeyValueList* list, size_t index) : list_(list), index_(index) {}

    Entry operator*() const { return (*list_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    size_t index() const { return index_; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const KeyValueList* list_ = nullptr;
    size_t index_ = 0;
  };

  KeyValueList() = default;
  KeyValueList(std::initializer_list<Entry> entries);

  size_t size() const { return ends_.size() / 2; }
  bool empty() const { return ends_.empty(); }
  Entry operator[](size_t index) const;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

  void emplace_back(std::u16string_view key, std::u16string_view value);
  // Gives the entry at `index` that value.
  void setValue(size_t index, std::u16string_view value);
  // Gives back what growing left unused.
  void shrink_to_fit();

  bool operator==(const KeyValueList&) const = default;

 private:
  void append(std::u16string_view text);

  std::u16string text_;         // each key followed by its value
  std::vector<uint32_t> ends_;  // where each key and each value ends in `text_`
};

}  // namespace host

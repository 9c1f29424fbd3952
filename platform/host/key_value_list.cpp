/*
 * Keeps the keys and values of a list end to end in one string and finds them again by their end
 * offsets, two for each entry. Both kinds of text go in through `append`, which keeps string and
 * offsets in step.
 */
#include "host/key_value_list.h"

#include <limits>
#include <stdexcept>

namespace host {

KeyValueList::KeyValueList(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) emplace_back(key, value);
}

KeyValueList::Entry KeyValueList::operator[](size_t index) const {
  const std::u16string_view text = text_;
  // A text starts where the one before it ends: {"a","bc"},{"d",""} is "abcd" with ends 1, 3, 4,
  // 4, so entry 1 has key 3 to 4 and an empty value.
  const size_t keyStart = index == 0 ? 0 : ends_[2 * index - 1];
  const size_t keyEnd = ends_[2 * index];
  return {text.substr(keyStart, keyEnd - keyStart),
          text.substr(keyEnd, ends_[2 * index + 1] - keyEnd)};
}

void KeyValueList::emplace_back(std::u16string_view key, std::u16string_view value) {
  append(key);
  append(value);
}

void KeyValueList::append(std::u16string_view text) {
  if (text.size() > std::numeric_limits<uint32_t>::max() - text_.size()) {
    throw std::length_error("a section's values are too long");
  }
  text_.append(text);
  ends_.push_back(static_cast<uint32_t>(text_.size()));
}

void KeyValueList::setValue(size_t index, std::u16string_view value) {
  // Built anew because a value of another length moves every later end. `value` may be a view into
  // this list, which stays whole until the copy is done.
  KeyValueList changed;
  for (size_t at = 0; at < size(); ++at) {
    const auto [key, old] = (*this)[at];
    changed.emplace_back(key, at == index ? value : old);
  }
  *this = std::move(changed);
}

void KeyValueList::shrink_to_fit() {
  text_.shrink_to_fit();
  ends_.shrink_to_fit();
}

}  // namespace host

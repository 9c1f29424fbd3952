/*
 * Hashes and compares names by their form and raw bytes, without converting the text.
 */
#include "g2d/lists/list_index.h"

#include <string_view>

namespace {

std::string_view bytes_of(const VG_Stream_String& name) {
  if (name.form() != VG_Stream_String::Wide) return name.ascii_view();
  const std::u16string_view units = name.wide_view();
  return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)};
}

}  // namespace

size_t name_hash(const VG_Stream_String& name) {
  return std::hash<std::string_view>()(bytes_of(name)) ^ static_cast<size_t>(name.form());
}

// The form counts as well as the bytes, since an ASCII text could hold the same bytes as a wide
// one.
bool is_same_name(const VG_Stream_String& name, const VG_Stream_String& other) {
  return name.form() == other.form() && bytes_of(name) == bytes_of(other);
}

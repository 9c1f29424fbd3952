#include "g2d/lists/list_index.h"

std::string name_key(const VG_Stream_String& name) {
  std::string key(1, static_cast<char>(name.form()));
  if (name.form() != VG_Stream_String::Wide) return key.append(name.ascii_view());
  const std::u16string_view units = name.wide_view();
  return key.append(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t));
}

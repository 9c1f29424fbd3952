#pragma once

#include "os/temporary.h"

// The beginning of the name of every temporary file that the module makes.
inline constexpr std::u16string_view kMarkupTempPrefix = u"_markup";

// A new, empty file in the private temporary folder.
inline os::TemporaryFile createMarkupTempFile() {
  return os::TemporaryFile::create(kMarkupTempPrefix);
}

#pragma once

// The code page in force says what the bytes of an 8-bit text mean. Before an object writes such a
// text, the desired code page goes out where it differs from the stream's; an object that writes
// none leaves the code page to a later one.

#include "g2d/values/result.h"
#include "g2d/values/stream_string.h"

class VG_Stream_File;

inline bool needs_code_page(const VG_Stream_String& text) {
  return text.form() == VG_Stream_String::Ascii && !text.is_empty();
}

// Synchronises the desired code page.
VG_Result sync_code_page(VG_Stream_File& file);

template <class... Texts>
VG_Result sync_code_page_for(VG_Stream_File& file, const Texts&... texts) {
  return (needs_code_page(texts) || ...) ? sync_code_page(file) : VG_Result();
}

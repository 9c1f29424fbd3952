#pragma once

#include "g2d/io/encoding.h"

// A sample of typical stream content with which both formats begin, so that even a short stretch
// finds something to refer to. It is part of the format: changing a byte makes old stretches
// unreadable.
struct VG_History_Text {
  static VG_Bytes whole();
  // Without the opcode names at its front, which the earliest LZ writers did not have.
  static VG_Bytes without_names();
  static VG_Bytes zlib_dictionary();
};

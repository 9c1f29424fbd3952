#pragma once

#include <cstdint>

#include "g2d/values/result.h"

class VG_Stream_File;

// Synchronises the attributes of `required_mask` for a drawable that a reader knows only by the
// fill. If the current fill is not `fill`, the desired one becomes it and is synchronised too.
VG_Result sync_with_fill(VG_Stream_File& file, uint32_t required_mask, bool fill);

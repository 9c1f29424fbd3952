#pragma once

#include <array>
#include <cstdint>

// The two built-in palettes. Entries are colour values, AARRGGBB, all opaque.

using VG_Color_Table = std::array<uint32_t, 256>;

// The palette of streams from version 0.38 on, and of every new drawing state.
extern const VG_Color_Table kDefaultColorTable;

// The palette of older streams.
extern const VG_Color_Table kLegacyColorTable;

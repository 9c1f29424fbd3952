#pragma once

#include <vector>

#include "g2d/io/encoding.h"

// Encodes a bitonal image in the toolkit's run-length format. Each row is two zero bits and then
// its runs, white (0) first, in the modified Huffman codes of ITU-T T.4; a row's last run omits a
// terminating code for zero. The bits fill each byte from its lowest.
//
// `pixels` holds one bit for each pixel, the first in the highest bit, each row on a new byte.
std::vector<uint8_t> encode_group3x(VG_Bytes pixels, size_t rows, size_t columns);

constexpr size_t bitonal_row_size(size_t columns) { return (columns + 7) / 8; }

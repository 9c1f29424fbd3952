#pragma once

#include <array>
#include <cstdint>

#include "g2d/io/reading.h"

class VG_Stream_File;

// A 4x4 transform. Points are row vectors, so the fourth row holds the translation.
struct VG_Matrix {
  // Row by row.
  std::array<double, 16> elements = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  double& at(size_t row, size_t column) { return elements[4 * row + column]; }
  double at(size_t row, size_t column) const { return elements[4 * row + column]; }
  friend bool operator==(const VG_Matrix&, const VG_Matrix&) = default;

  // Follows the transform by a turn within the coordinate range, as transform_point does. Throws
  // Internal_Error unless `degrees` is 0, 90, 180 or 270.
  void rotate(int32_t degrees);

  // Matrices have only an ASCII form; `write_fixed` pads every number to eleven characters.
  VG_Result write(VG_Stream_File& file) const;
  VG_Result write_fixed(VG_Stream_File& file) const;
  VG_Reading read(VG_Stream_File& file);
  VG_Reading read_row(VG_Stream_File& file, size_t row);
};

// A 3x3 transform. Its reader allows nothing between the parentheses but the numbers.
struct VG_Matrix_2D {
  // Row by row.
  std::array<double, 9> elements = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  friend bool operator==(const VG_Matrix_2D&, const VG_Matrix_2D&) = default;

  VG_Result write(VG_Stream_File& file) const;
  VG_Reading read(VG_Stream_File& file);
};

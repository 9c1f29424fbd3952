/*
 * Writes and reads the 4x4 and 3x3 matrices as nested parentheses, one pair for each row and one
 * around them all, and turns a 4x4 matrix by quarter turns. One row writer serves both sizes, with
 * the number format passed in as a member function.
 */
#include "g2d/definitions/matrix.h"

#include "g2d/io/stream_file.h"

namespace {

using Number_Writer = VG_Result (VG_Byte_Writer::*)(double);

VG_Result write_rows(VG_Stream_File& file, std::span<const double> elements, size_t row_length,
                     Number_Writer write_number) {
  for (size_t start = 0; start < elements.size(); start += row_length) {
    if (!file.binary_switch()) VG_TRY(file.write_line("\t\t"));
    VG_TRY(file.write_text(start == 0 ? "((" : "("));
    for (size_t i = 0; i < row_length; ++i) {
      VG_TRY((file.*write_number)(elements[start + i]));
      VG_TRY(file.write_text(i + 1 < row_length ? ' ' : ')'));
    }
  }
  // Closes the pair opened before the first row, so a 3x3 identity ends up as ((1 0 0)(0 1 0)(0 0
  // 1)), apart from the white space between rows.
  return file.write_text(')');
}

}  // namespace

void VG_Matrix::rotate(int32_t degrees) {
  if (degrees < 0 || degrees > 270 || degrees % 90 != 0) throw VG_Result(VG_Result::Internal_Error);
  for (size_t row = 0; row < 4; ++row) {
    // Only the translation row is mirrored within the coordinate range; the other rows hold
    // directions and just change sign. At 90 degrees a translation of (10, 20) becomes (INT32_MAX
    // - 20, 10).
    const auto mirrored = [row](double value) { return row == 3 ? INT32_MAX - value : -value; };
    double& x = at(row, 0);
    double& y = at(row, 1);
    if (degrees == 90 || degrees == 270) std::swap(x, y);
    if (degrees == 90 || degrees == 180) x = mirrored(x);
    if (degrees == 180 || degrees == 270) y = mirrored(y);
  }
}

VG_Result VG_Matrix::write(VG_Stream_File& file) const {
  return write_rows(file, elements, 4, &VG_Byte_Writer::write_ascii_double);
}

VG_Result VG_Matrix::write_fixed(VG_Stream_File& file) const {
  return write_rows(file, elements, 4, &VG_Byte_Writer::write_ascii_fixed_double);
}

VG_Reading VG_Matrix::read(VG_Stream_File& file) {
  // Taken before the opening parenthesis, so that the final skip goes past the one that matches
  // it.
  const int32_t depth = file.paren_depth();
  VG_READ(file.read_open_paren());
  for (size_t row = 0; row < 4; ++row) VG_READ(read_row(file, row));
  VG_READ(file.skip_past_matching_paren(depth));
  co_return VG_Result::Success;
}

VG_Reading VG_Matrix::read_row(VG_Stream_File& file, size_t row) {
  const int32_t depth = file.paren_depth();
  VG_READ(file.read_open_paren());
  for (size_t column = 0; column < 4; ++column) VG_READ(file.read_ascii_double(at(row, column)));
  VG_READ(file.skip_past_matching_paren(depth));
  co_return VG_Result::Success;
}

VG_Result VG_Matrix_2D::write(VG_Stream_File& file) const {
  return write_rows(file, elements, 3, &VG_Byte_Writer::write_ascii_double);
}

VG_Reading VG_Matrix_2D::read(VG_Stream_File& file) {
  const int32_t depth = file.paren_depth();
  VG_READ(file.read_open_paren());
  for (size_t start = 0; start < elements.size(); start += 3) {
    // In ASCII form the writer puts white space before each row, which has to go before the exact
    // match of the parenthesis.
    if (start > 0) VG_READ(file.eat_whitespace());
    VG_READ(file.expect_byte('('));
    for (size_t i = 0; i < 3; ++i) VG_READ(file.read_ascii_double(elements[start + i]));
    VG_READ(file.expect_byte(')'));
  }
  VG_READ(file.skip_past_matching_paren(depth));
  co_return VG_Result::Success;
}

/*
 * Reads and writes the operands of the text options, which are lists of character positions and
 * the four corners of the bounds. Each reader takes the fields in the order its writer puts them
 * out, so the two must change together. The count of a list passes through the same read_number as
 * its values.
 */
#include "g2d/drawables/text_options.h"

#include "g2d/io/stream_file.h"

namespace {

// Resumable.
VG_Result read_number(VG_Stream_File& file, VG_Option_Form form, uint16_t& number) {
  if (form == VG_Option_Form::Ascii) return file.read_ascii_uint16(number);
  int32_t plus_one = 0;
  VG_TRY(file.read_count(plus_one));
  // A stored 1 gives 0 and 65,536 gives 65,535, while 65,537 is corrupt.
  if (plus_one - 1 > UINT16_MAX) return VG_Result::Corrupt_Data;
  number = static_cast<uint16_t>(plus_one - 1);
  return VG_Result::Success;
}

}  // namespace

// The list's own ")" is left to be skipped with that of the option.
VG_Reading VG_Text_Positions_Format::read(VG_Stream_File& file, VG_Option_Form form, Value& value) {
  const bool ascii = form == VG_Option_Form::Ascii;
  uint16_t count = 0;
  if (ascii) VG_READ(file.read_open_paren());
  VG_READ(read_number(file, form, count));
  value.clear();
  // A value is appended only after it has been read, so the size counts finished values and a
  // comma is expected from the second on.
  for (uint16_t position = 0; value.size() < count; value.push_back(position)) {
    if (ascii && !value.empty()) VG_READ(file.expect_byte(','));
    VG_READ(read_number(file, form, position));
  }
  co_return VG_Result::Success;
}

VG_Result VG_Text_Positions_Format::write(VG_Stream_File& file, VG_Option_Form form,
                                          const Value& value) {
  if (form == VG_Option_Form::Binary) {
    VG_TRY(file.write_count(static_cast<int32_t>(value.size()) + 1));
    // The sum is an int, so 65,535 becomes 65,536 and does not wrap to 0.
    for (uint16_t position : value) VG_TRY(file.write_count(position + 1));
    return VG_Result::Success;
  }
  VG_TRY(file.write_text(" (", value.size()));
  // The values 1, 4 and 9 are written as " (3 1,4,9)".
  for (size_t i = 0; i < value.size(); ++i) VG_TRY(file.write_text(i == 0 ? ' ' : ',', value[i]));
  return file.write_text(')');
}

VG_Reading VG_Text_Bounds_Format::read(VG_Stream_File& file, VG_Option_Form form, Value& value) {
  // The corners are created first and then filled in place, in order.
  for (VG_Logical_Point& corner : value.emplace()) {
    if (form == VG_Option_Form::Ascii) {
      VG_READ(file.read_ascii_point(corner));
    } else {
      VG_READ(file.read_binary(corner));
      corner = file.de_relativize(corner);
    }
  }
  co_return VG_Result::Success;
}

VG_Result VG_Text_Bounds_Format::write(VG_Stream_File& file, VG_Option_Form form,
                                       const Value& value) {
  if (!value) return VG_Result::Usage_Error;
  for (VG_Logical_Point corner : *value) {
    VG_TRY(form == VG_Option_Form::Ascii ? file.write_text(' ', corner)
                                         : file.write_binary(file.relativize(corner)));
  }
  return VG_Result::Success;
}

/*
 * Moves raster images between memory and a stream, in binary or ASCII, for both image classes.
 * kFormats ties each format to its class, its ASCII name and its need of a colour map, and reading
 * and writing both go by it. Writing checks the value first, turns bitonal pixels into group 3X,
 * brings the attributes up to date and then writes one form. Reading fills value_ in the same
 * field order and applies the file's transform to the corners last, noting in transformed_ that
 * writing must not apply it again.
 */
#include "g2d/images/image.h"

#include <algorithm>

#include "g2d/images/group3x.h"
#include "g2d/io/stream_file.h"
#include "g2d/model/class_table.h"
#include "g2d/state/drawing_state.h"

namespace {

using Bit = VG_Attribute_Bit;
using Format = VG_Image_Format;

constexpr size_t kMaxFormatNameLength = 40;
// Two uint16_t, four int32_t of corners, and two more int32_t: 4 + 16 + 8 = 28.
constexpr size_t kFixedOperandSize = 28;  // The dimensions, corners, identifier and data size.
constexpr size_t kPixelSize = 4;
constexpr auto kAttributes =
    Bit::kVisibility | Bit::kUrl | Bit::kLayer | Bit::kViewport | Bit::kBlockRef | Bit::kObjectNode;

struct Format_Row {
  Format format;
  std::string_view name;
  VG_Type_Id type;
  bool has_color_map;
};

constexpr Format_Row kFormats[] = {
    {Format::Bitonal, "bitonal", VG_Type_Id::Image, true},
    {Format::Group3X, "group 3X", VG_Type_Id::Image, true},
    {Format::Indexed, "indexed", VG_Type_Id::Image, false},
    {Format::Mapped, "mapped", VG_Type_Id::Image, true},
    {Format::RGB, "RGB", VG_Type_Id::Image, false},
    {Format::RGBA, "RGBA", VG_Type_Id::Image, false},
    {Format::JPEG, "JPEG", VG_Type_Id::Image, false},
    {Format::Group4, "Group4", VG_Type_Id::PNG_Group4_Image, false},
    {Format::PNG, "PNG", VG_Type_Id::PNG_Group4_Image, false},
    {Format::Group4X, "group 4X", VG_Type_Id::PNG_Group4_Image, true},
};

// The row of a format of the class `type`, by its code or its name; null when it has none such.
template <class Key>
const Format_Row* find_format(VG_Type_Id type, Key Format_Row::*column,
                              std::type_identity_t<Key> key) {
  // A format of the other class is found here but answered with null. The key takes its type from
  // the column, so a std::string can be looked up among the names.
  const auto* row = std::ranges::find(kFormats, key, column);
  return row != std::end(kFormats) && row->type == type ? row : nullptr;
}

const Format_Row& row_of(Format format) {
  // Every VG_Image_Format has a row, so the result is dereferenced unchecked; a new format needs a
  // row before it gets here.
  return *std::ranges::find(kFormats, format, &Format_Row::format);
}

void exchange_red_and_blue(std::span<uint8_t> pixels) {
  // The exchange undoes itself, so reading and writing share it. Bytes after the last whole pixel
  // stay as they are.
  for (size_t i = 0; i + kPixelSize <= pixels.size(); i += kPixelSize)
    std::swap(pixels[i], pixels[i + 2]);
}

VG_Result write_rgba_pixels(VG_Stream_File& file, VG_Bytes pixels) {
  VG_TRY(file.write_int32(static_cast<int32_t>(pixels.size())));
  // A copy is converted part by part, so the image in memory stays blue first. The buffer holds
  // whole pixels, so no pixel is split between two parts.
  std::array<uint8_t, 1024 * kPixelSize> buffer;
  while (!pixels.empty()) {
    const std::span part(buffer.data(), std::min(buffer.size(), pixels.size()));
    std::ranges::copy(pixels.first(part.size()), part.begin());
    exchange_red_and_blue(part);
    VG_TRY(file.write(part));
    pixels = pixels.subspan(part.size());
  }
  return VG_Result::Success;
}

// A rotation turns other corners into the minimum and the maximum.
VG_Logical_Box transform_corners(const VG_Logical_Box& corners, const VG_Transform& transform) {
  VG_Logical_Point first = transform_point(corners.minimum, transform);
  VG_Logical_Point second = transform_point(corners.maximum, transform);
  // For a turn that takes (x, y) to (-y, x), corners (0, 0) and (10, 20) become (0, 0) and (-20,
  // 10); exchanging x gives (-20, 0) and (0, 10), a minimum and a maximum again.
  if (transform.rotation == 90 || transform.rotation == 180) std::swap(first.x, second.x);
  if (transform.rotation == 180 || transform.rotation == 270) std::swap(first.y, second.y);
  return {first, second};
}

}  // namespace

void VG_Raster_Image::extend_bounds(VG_Stream_File&) {
  extend_bounds_by_point(nullptr, value_.corners.minimum);
  extend_bounds_by_point(nullptr, value_.corners.maximum);
}

// --- Writing

VG_Result VG_Raster_Image::write_object(VG_Stream_File& file) {
  VG_TRY(file.flush_pending_drawable());
  // Must see the raw pixels: the size test for a bitonal image does not hold for encoded data.
  VG_TRY(check_for_writing(file.binary_switch()));
  if (value_.format == Format::Bitonal) {
    // The object itself changes, so a second write finds group 3X and does not encode again.
    value_.data = encode_group3x(value_.data, value_.rows, value_.columns);
    value_.format = Format::Group3X;
  }
  // An indexed image has no map of its own, so the map of the drawing state must be up to date
  // before it.
  const bool indexed = value_.format == Format::Indexed;
  VG_TRY(file.desired_drawing_state().sync(file,
                                           indexed ? kAttributes | Bit::kColorMap : kAttributes));

  const VG_Logical_Box corners = file.transform_switch() && !transformed_
                                     ? transform_corners(value_.corners, file.transform())
                                     : value_.corners;
  return file.binary_switch() ? write_binary(file, corners) : write_ascii(file, corners);
}

VG_Result VG_Raster_Image::check_for_writing(bool binary) const {
  const Format_Row* row = find_format(type_id(), &Format_Row::format, value_.format);
  if (!row) return VG_Result::Internal_Error;
  if (row->has_color_map) {
    // Checked first, as the code below and both writers dereference the map.
    if (!value_.color_map) return VG_Result::Write_Failed;
    const VG_Color_Map& map = *value_.color_map;
    if (binary ? !map.fits_binary_form() : !map.fits_ascii_form()) return VG_Result::Usage_Error;
  }
  const size_t size = value_.data.size();
  if (value_.format == Format::Bitonal) {
    if (value_.color_map->size() != 2) return VG_Result::Usage_Error;
    // Ten columns take 2 bytes a row, so 3 rows need at least 6. More is accepted; no data at all
    // is not, even for no rows.
    if (size == 0 || size < value_.rows * bitonal_row_size(value_.columns))
      return VG_Result::Corrupt_Data;
  }
  // Starting with kPixelSize keeps the product in size_t; two uint16_t alone would multiply as
  // int, which 65535 * 65535 overflows.
  if (value_.format == Format::RGBA && size != kPixelSize * value_.rows * value_.columns) {
    return VG_Result::Corrupt_Data;
  }
  return VG_Result::Success;
}

VG_Result VG_Raster_Image::write_binary(VG_Stream_File& file, const VG_Logical_Box& corners) {
  const bool has_map = row_of(value_.format).has_color_map;
  const size_t map_size = has_map ? value_.color_map->binary_entries_size() : 0;
  VG_TRY(file.write_binary_opcode(static_cast<uint16_t>(value_.format),
                                  kFixedOperandSize + map_size + value_.data.size()));
  // The braces fix the order of the calls, minimum before maximum; read_binary undoes them in the
  // same order.
  const VG_Logical_Box deltas{file.relativize(corners.minimum), file.relativize(corners.maximum)};
  VG_TRY(file.write_binary(value_.columns, value_.rows, deltas, value_.identifier));
  if (has_map) VG_TRY(value_.color_map->write_binary_entries(file));
  VG_TRY(value_.format == Format::RGBA ? write_rgba_pixels(file, value_.data)
                                       : file.write_sized_data(value_.data));
  return file.write_byte('}');
}

VG_Result VG_Raster_Image::write_ascii(VG_Stream_File& file, const VG_Logical_Box& corners) {
  const Format_Row& row = row_of(value_.format);
  // What the colour map's own prologue would write must not land inside the image.
  if (row.has_color_map) VG_TRY(file.write_prologue());
  VG_TRY(file.write_deeper_line(ascii_opcode_of(type_id()), ' ', VG_Quoted{row.name}, ' ',
                                value_.identifier, ' ', value_.columns, ',', value_.rows, ' ',
                                corners.minimum, ' ', corners.maximum));
  if (row.has_color_map) {
    // This format alone puts the map's size in bytes before the map; read_ascii_color_map expects
    // it there.
    if (value_.format == Format::Group4X)
      VG_TRY(file.write_text(' ', value_.color_map->binary_entries_size()));
    VG_TRY(file.write_text(' '));
    VG_TRY(value_.color_map->write(file));
  }
  // The first ")" closes the data, the second the image.
  return file.write_text(" (", value_.data.size(), ' ', VG_Hex{value_.data}, "))");
}

// --- Reading

VG_Reading VG_Raster_Image::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_extended()) co_return VG_Result::Opcode_Not_Valid;
  // A map from an earlier read would otherwise stay with a format that has none.
  value_.color_map.reset();
  VG_READ(opcode.is_binary() ? read_binary(opcode, file) : read_ascii(file));
  VG_READ(opcode.read_end(file));
  transformed_ = file.transform_switch();
  if (transformed_) value_.corners = transform_corners(value_.corners, file.transform());
  co_return VG_Result::Success;
}

VG_Reading VG_Raster_Image::read_binary(const VG_Opcode& opcode, VG_Stream_File& file) {
  const Format_Row* row = find_format(type_id(), &Format_Row::format, Format{opcode.binary_code()});
  if (!row) co_return VG_Result::Opcode_Not_Valid;
  if (row->format == Format::Bitonal) co_return VG_Result::Corrupt_Data;
  value_.format = row->format;

  VG_Logical_Box deltas;
  VG_READ(file.read_binary(value_.columns, value_.rows, deltas, value_.identifier));
  value_.corners.minimum = file.de_relativize(deltas.minimum);
  value_.corners.maximum = file.de_relativize(deltas.maximum);
  if (row->has_color_map) {
    value_.color_map.emplace();
    VG_READ(value_.color_map->read_contents(file, opcode, true, false));
  }
  VG_READ(file.read_sized_data(value_.data));
  if (value_.format == Format::RGBA) exchange_red_and_blue(value_.data);
  co_return VG_Result::Success;
}

VG_Reading VG_Raster_Image::read_ascii(VG_Stream_File& file) {
  std::string name;
  VG_READ(file.read_quoted_string(name, kMaxFormatNameLength));
  // The match is exact, case included: "rgba" is not found.
  const Format_Row* row = find_format(type_id(), &Format_Row::name, name);
  if (!row) co_return VG_Result::Bad_Opcode_Size;
  value_.format = row->format;
  VG_READ(file.read_ascii_signed(value_.identifier));
  if (row->format == Format::Bitonal) co_return VG_Result::Corrupt_Data;

  VG_READ(file.read_ascii_uint16(value_.columns));
  VG_READ(file.expect_byte(','));
  VG_READ(file.read_ascii_uint16(value_.rows));
  VG_READ(file.read_ascii_box(value_.corners));
  if (row->has_color_map) VG_READ(read_ascii_color_map(file));
  VG_READ(file.read_open_paren());
  VG_READ(file.read_sized_hex_data(value_.data));
  co_return VG_Result::Success;
}

VG_Reading VG_Raster_Image::read_ascii_color_map(VG_Stream_File& file) {
  if (value_.format == Format::Group4X) {
    int32_t byte_count = 0;
    VG_READ(file.read_ascii_signed(byte_count));
    // The image then has no map. It counts as read, but check_for_writing refuses to write it.
    if (byte_count == 0) co_return VG_Result::Success;
  }
  value_.color_map.emplace();
  VG_READ(value_.color_map->read_nested(file));
  co_return VG_Result::Success;
}

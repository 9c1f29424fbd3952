/*
 * Streams points and colours in turn, in binary or ASCII. Each reader starts from an empty set,
 * appends one colour and one point per vertex so that equal indices belong together, and applies
 * the file's transform only after the last vertex.
 */
#include "g2d/drawables/gouraud_point_set.h"

#include "g2d/attributes/color.h"
#include "g2d/io/stream_file.h"

namespace {

constexpr size_t kVerticesPerLine = 3;

}  // namespace

VG_Gouraud_Point_Set::VG_Gouraud_Point_Set(VG_Points points, VG_Vector<VG_RGBA32> colors)
    : VG_Point_Set(points), colors_(std::move(colors)) {
  // Tests the member, since `colors` has already been moved from.
  if (colors_.size() != points.size()) throw VG_Result(VG_Result::Usage_Error);
}

VG_Result VG_Gouraud_Point_Set::write(VG_Stream_File& file, std::string_view name,
                                      VG_Binary_Opcodes opcodes) const {
  if (count() == 0) return VG_Result::Success;
  const VG_Points_To_Write points(*this, file);
  // A count too large for its binary field falls through to the ASCII form, even with the binary
  // switch on.
  if (file.binary_switch() && fits_binary_count(count())) {
    return write_binary_point_list(file, opcodes, std::array{count()}, points.get(), colors_);
  }
  VG_TRY(file.write_deeper_line('(', name, ' ', count()));
  for (size_t i = 0; i < colors_.size(); ++i) {
    // Vertices 0, 3, 6 and so on begin a line; the others follow a space.
    VG_TRY(i % kVerticesPerLine == 0 ? file.write_deeper_line("    ") : file.write_text(' '));
    VG_TRY(file.write_text(points.get()[i], ' ', colors_[i]));
  }
  return file.write_text(')');
}

template <class Coordinate>
VG_Reading VG_Gouraud_Point_Set::read_vertices(VG_Stream_File& file) {
  *this = VG_Gouraud_Point_Set();
  int32_t left = 0;
  VG_READ(file.read_count(left));
  for (; left > 0; --left) {
    Coordinate x = 0;
    Coordinate y = 0;
    VG_RGBA32 color;
    VG_READ(file.read_binary(x, y));
    VG_READ(file.read_rgba(color));
    // Claimed vertex by vertex, so a large count alone reserves no memory before its vertices
    // arrive.
    VG_READ(file.claim_object_memory(sizeof color + sizeof(VG_Logical_Point)));
    colors_.push_back(color);
    // Deltas must be resolved in stream order, as each one counts from the point before it.
    edit().push_back(file.de_relativize({x, y}));
  }
  transform_as_read(file);
  co_return VG_Result::Success;
}

VG_Reading VG_Gouraud_Point_Set::read_16(VG_Stream_File& file) {
  return read_vertices<int16_t>(file);
}

VG_Reading VG_Gouraud_Point_Set::read_32(VG_Stream_File& file) {
  return read_vertices<int32_t>(file);
}

VG_Reading VG_Gouraud_Point_Set::read_ascii(VG_Stream_File& file) {
  *this = VG_Gouraud_Point_Set();
  int32_t left = 0;
  VG_READ(read_ascii_count(file, left));
  for (; left > 0; --left) {
    VG_Logical_Point point;
    VG_Color color;
    VG_READ(file.read_ascii_point(point));
    VG_READ(file.read_ascii_color(color, true));
    colors_.push_back(color.rgba());
    edit().push_back(point);
  }
  transform_as_read(file);
  co_return VG_Result::Success;
}

/*
 * Writes and reads circles, ellipses and their arcs, choosing among several binary and ASCII forms
 * the one that suits the shape. Writing puts out the pending drawable and the attributes first,
 * then the shape, transformed unless that has been done already. Reading fills a fresh shape from
 * whichever form the opcode names, brings its end angle to the current convention and then applies
 * the file's transform if it is switched on. The flag transformed_ links the two sides, so that a
 * shape is not transformed twice.
 */
#include "g2d/drawables/ellipse.h"

#include "g2d/drawables/forced_fill.h"
#include "g2d/drawables/point_lists.h"
#include "g2d/io/stream_file.h"
#include "g2d/state/change_bits.h"

namespace {

using Bit = VG_Attribute_Bit;
using Shape = VG_Ellipse_Shape;

constexpr uint8_t kShortCircleOpcode = 0x12;
constexpr uint8_t kCircularArcOpcode = 0x92;
constexpr uint32_t kEndAngleBits = 2 * Shape::kFullTurn - 1;

// The forms for circles have no field for a tilt, so it is added to both angles. The sum wraps at
// 16 bits: 60000 with a tilt of 10000 gives 4464.
uint16_t tilted(uint32_t angle, const Shape& circle) {
  return static_cast<uint16_t>(angle + circle.tilt);
}

VG_Result write_binary_form(VG_Stream_File& file, const Shape& shape) {
  const VG_Logical_Point delta = file.relativize(shape.center);
  if (!shape.is_circle()) {
    return file.write_binary('e', delta, shape.major, shape.minor, shape.start,
                             static_cast<uint16_t>(shape.end), shape.tilt);
  }
  if (shape.start != shape.end) {
    return file.write_binary(kCircularArcOpcode, delta, shape.major, tilted(shape.start, shape),
                             tilted(shape.end, shape));
  }
  // The short radius is read as unsigned.
  if (fits_16_bits(delta) && fits_16_bits(shape.major) && shape.major >= 0) {
    return file.write_binary(kShortCircleOpcode, low_halves(delta),
                             static_cast<uint16_t>(shape.major));
  }
  return file.write_binary('r', delta, shape.major);
}

VG_Result write_ascii_form(VG_Stream_File& file, const Shape& shape) {
  if (shape.is_circle()) {
    const uint16_t start = tilted(shape.start, shape);
    const uint16_t end = tilted(shape.end, shape);
    // Compared after the wrap to 16 bits, so angles that are 65536 apart count as equal and the
    // circle needs no angles in the stream.
    if (start == end) return file.write_deeper_line("R ", shape.center, ' ', shape.major);
    return file.write_deeper_line("(Circle ", shape.center, ' ', shape.major, ' ', start, ',', end,
                                  ')');
  }
  const VG_Logical_Point radii = {shape.major, shape.minor};
  if (shape.start == shape.end && shape.tilt == 0) {
    return file.write_deeper_line("E ", shape.center, ' ', radii);
  }
  return file.write_deeper_line("(Ellipse ", shape.center, ' ', radii, ' ', shape.start, ',',
                                shape.end, ' ', shape.tilt, ')');
}

// "R" and "E" are the beginnings of "(Circle" and "(Ellipse".
VG_Reading read_ascii_form(const VG_Opcode& opcode, VG_Stream_File& file, Shape& shape) {
  const bool circle = opcode.is('R') || opcode.token() == "(Circle";
  VG_Logical_Point radii;
  VG_READ(file.read_ascii_point(shape.center));
  VG_READ(circle ? file.read_ascii_signed(radii.x) : file.read_ascii_point(radii));
  shape.major = radii.x;
  shape.minor = circle ? radii.x : radii.y;
  // This form carries no angles. Equal ones stand for the whole circle, and normalize_end_angle
  // adds the full turn, except in streams old enough to keep equal angles.
  if (opcode.is('R')) shape.end = shape.start;
  if (opcode.is_single_byte()) co_return VG_Result::Success;

  VG_Logical_Point angles;
  VG_READ(file.read_ascii_point(angles));
  // Refused before the casts below, which would turn a negative angle into a large positive one.
  if (angles.x < 0 || angles.y < 0) co_return VG_Result::Corrupt_Data;
  shape.start = static_cast<uint16_t>(angles.x);
  // The mask keeps the end below two full turns, whatever number the stream gives.
  shape.end = static_cast<uint32_t>(angles.y) & kEndAngleBits;
  if (!circle) VG_READ(file.read_ascii_uint16(shape.tilt));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

// Resumable, because each form is read at once.
VG_Result read_binary_form(const VG_Opcode& opcode, VG_Stream_File& file, Shape& shape) {
  VG_Logical_Point delta;
  // The stream holds 16 bits for the end, while shape.end is wider, so it is read here and then
  // widened.
  uint16_t end = 0;
  if (opcode.is('e')) {
    VG_TRY(file.read_binary(delta, shape.major, shape.minor, shape.start, end, shape.tilt));
    shape.end = end;
  } else if (opcode.is(kCircularArcOpcode)) {
    VG_TRY(file.read_binary(delta, shape.major, shape.start, end));
    shape.end = end;
  } else if (opcode.is('r')) {
    VG_TRY(file.read_binary(delta, shape.major));
  } else if (opcode.is(kShortCircleOpcode)) {
    std::array<int16_t, 2> short_delta{};
    uint16_t radius = 0;
    VG_TRY(file.read_binary(short_delta, radius));
    delta = {short_delta[0], short_delta[1]};
    shape.major = radius;
  } else {
    return VG_Result::Opcode_Not_Valid;
  }
  if (!opcode.is('e')) shape.minor = shape.major;
  // Resolved only when the whole form is in, so that a read that has to be resumed calls
  // de_relativize once.
  shape.center = file.de_relativize(delta);
  return VG_Result::Success;
}

// Older streams give the last angle inside the arc, newer ones the first beyond it, so an old end
// of 200 becomes 201. An end not beyond the start then gets a full turn: an old arc from 300 to
// 100 ends at 101 plus kFullTurn. Old streams with equal angles are left alone.
void normalize_end_angle(Shape& shape, int32_t version) {
  if (version < VG_Version::kExclusiveEndAngle) {
    if (shape.start == shape.end) return;
    if (shape.end < Shape::kFullTurn) ++shape.end;
  }
  if (shape.end <= shape.start) shape.end += Shape::kFullTurn;
}

}  // namespace

void VG_Ellipse::transform(const VG_Transform& transform) {
  if (!transformed_) shape_ = shape_.transformed(transform);
  transformed_ = true;
}

VG_Result VG_Ellipse::write_ellipse(VG_Stream_File& file, bool filled) const {
  VG_TRY(file.flush_pending_drawable());
  VG_TRY(sync_with_fill(file, Bit::kColor | (filled ? Bit::kOfAreas : Bit::kOfLines), filled));
  const bool as_it_is = transformed_ || !file.transform_switch();
  // The form is chosen from the shape as it will stand in the stream, because unequal scales can
  // make an ellipse of a circle. The object itself stays unchanged.
  const Shape shape = as_it_is ? shape_ : shape_.transformed(file.transform());
  return file.binary_switch() ? write_binary_form(file, shape) : write_ascii_form(file, shape);
}

VG_Reading VG_Ellipse::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  Shape shape;
  if (opcode.is_ascii() || opcode.is('E') || opcode.is('R')) {
    VG_READ(read_ascii_form(opcode, file, shape));
  } else {
    VG_READ(read_binary_form(opcode, file, shape));
  }
  normalize_end_angle(shape, file.stream_version());
  shape_ = shape;
  // Reset first, because transform does nothing while the flag is set, and the object may have
  // held a transformed shape before this read.
  transformed_ = false;
  if (file.transform_switch()) transform(file.transform());
  co_return VG_Result::Success;
}

void VG_Ellipse::extend_bounds(VG_Stream_File& file) {
  for (VG_Logical_Point point : shape_.extreme_points()) extend_bounds_by_point(&file, point);
}

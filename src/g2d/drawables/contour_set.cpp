/*
 * Writes, reads and compares contours that are kept as one flat run of points and a list of how
 * many points each contour takes. The counts must add up to the number of points: the setter
 * checks this, and reading derives the total from the counts. A set goes out after the pending
 * drawable and the attributes it needs, in a binary or an ASCII form, both with the number of
 * contours first, then the counts, then the points.
 */
#include "g2d/drawables/contour_set.h"

#include <algorithm>
#include <numeric>

#include "g2d/io/stream_file.h"
#include "g2d/state/drawing_state.h"

namespace {

using Bit = VG_Attribute_Bit;

constexpr VG_Binary_Opcodes kOpcodes = {'k', 0x0B};
constexpr uint32_t kAttributes = Bit::kOfDrawables | Bit::kColor | Bit::kFill | Bit::kLineWeight |
                                 Bit::kLinePattern | Bit::kDashPattern | Bit::kPenPattern;

// Resumable. A count outside 0 to `most` is Corrupt_Data.
VG_Result read_a_count(const VG_Opcode& opcode, VG_Stream_File& file, int32_t most,
                       int32_t& count) {
  VG_TRY(opcode.is_ascii() ? file.read_ascii_signed(count) : file.read_count(count));
  return count < 0 || count > most ? VG_Result::Corrupt_Data : VG_Result::Success;
}

}  // namespace

// The count is taken before the outline is moved away, because members are initialised in the
// order of their declaration and point_counts_ is declared first.
VG_Contour_Set::VG_Contour_Set(VG_Stream_File& file, VG_Point_Set outline)
    : point_counts_{outline.count()},
      point_set_(std::move(outline)),
      incarnation_(file.next_serial_number()) {}

void VG_Contour_Set::set(VG_Vector<int32_t> point_counts, VG_Points points) {
  // Negative counts need their own test, since the unsigned sum would let them cancel others: 5
  // and -1 would pass for 4 points. Both tests come before any change, so a refused call leaves
  // the set as it was.
  if (std::ranges::any_of(point_counts, [](int32_t count) { return count < 0; }) ||
      std::accumulate(point_counts.begin(), point_counts.end(), size_t{0}) != points.size()) {
    throw VG_Result(VG_Result::Usage_Error);
  }
  point_set_.set(points);
  point_counts_ = std::move(point_counts);
}

bool VG_Contour_Set::operator==(const VG_Contour_Set& other) const {
  return point_counts_ == other.point_counts_ && std::ranges::equal(points(), other.points());
}

void VG_Contour_Set::extend_bounds(VG_Stream_File& file) {
  for (VG_Logical_Point point : points()) extend_bounds_by_point(&file, point);
}

VG_Result VG_Contour_Set::write_object(VG_Stream_File& file) {
  VG_TRY(file.flush_pending_drawable());
  VG_TRY(file.desired_drawing_state().sync(file, kAttributes));
  return write_contours(file);
}

bool VG_Contour_Set::fits_binary_form() const {
  return fits_binary_count(point_set_.count()) &&
         std::ranges::all_of(point_counts_, fits_binary_count);
}

VG_Result VG_Contour_Set::write_contours(VG_Stream_File& file) const {
  const VG_Points_To_Write points(point_set_, file);
  VG_Vector<int32_t> counts = point_counts_;
  // The number of contours leads the list: contours of 4 and 3 points give 2 4 3.
  counts.insert(counts.begin(), static_cast<int32_t>(point_counts_.size()));
  if (file.binary_switch() && fits_binary_form()) {
    return write_binary_point_list(file, kOpcodes, counts, points.get());
  }
  VG_TRY(file.write_deeper_line("(Contour"));
  for (int32_t count : counts) VG_TRY(file.write_text(' ', count));
  for (VG_Logical_Point point : points.get()) VG_TRY(file.write_text(' ', point));
  return file.write_text(')');
}

VG_Reading VG_Contour_Set::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  const bool short_form = opcode.is(kOpcodes.with_16_bits);
  if (!opcode.is_ascii() && !short_form && !opcode.is(kOpcodes.with_32_bits)) {
    co_return VG_Result::Opcode_Not_Valid;
  }
  int32_t contours_left = 0;
  VG_READ(read_a_count(opcode, file, INT32_MAX / sizeof(int32_t), contours_left));
  VG_Vector<int32_t> point_counts;
  int32_t total = 0;
  for (int32_t count = 0; contours_left > 0; --contours_left) {
    // The bound shrinks as points are counted, so total can neither pass kMaxPoints nor overflow.
    // After a contour of 4 points, the next may have at most kMaxPoints - 4.
    VG_READ(read_a_count(opcode, file, VG_Point_Set::kMaxPoints - total, count));
    // The announced number of contours reserves nothing; memory is claimed only for counts that
    // have arrived.
    VG_READ(file.claim_object_memory(sizeof count));
    point_counts.push_back(count);
    total += count;
  }

  VG_Point_Set points;
  if (opcode.is_ascii()) {
    VG_READ(points.read_ascii_points(file, total));
    VG_READ(opcode.read_end(file));
  } else {
    VG_READ(points.read_deltas(file, total, short_form ? sizeof(int16_t) : sizeof(int32_t)));
  }
  // The members change only now that everything has been read, so a failed read leaves the old
  // contours and points together.
  point_counts_ = std::move(point_counts);
  point_set_ = std::move(points);
  co_return VG_Result::Success;
}

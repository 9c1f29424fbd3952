/*
 * Holds points that are either owned or borrowed, and converts them to and from the stream. A
 * borrowed span takes precedence over the owned buffer, so whatever changes points goes through
 * edit(), which makes them owned first. Readers fill the owned buffer, then apply the file's
 * transform; the flag this sets keeps a later write from transforming them again.
 */
#include "g2d/drawables/point_set.h"

#include "g2d/io/stream_file.h"

namespace {

// Returns the last point.
template <class Coordinate>
VG_Logical_Point add_up_deltas(const uint8_t* bytes, VG_Logical_Point last,
                               std::span<VG_Logical_Point> points) {
  for (VG_Logical_Point& point : points) {
    const auto [x, y] = load_binary<std::array<Coordinate, 2>>(bytes);
    bytes += 2 * sizeof(Coordinate);
    // Each result is the base of the next: from (100, 100), the deltas (5, 0) and (0, -3) give
    // (105, 100) and (105, 97).
    point = last = last + VG_Logical_Point{x, y};
  }
  return last;
}

}  // namespace

// The flag is copied along with the points, so that a copy of transformed points is not
// transformed twice.
VG_Point_Set::VG_Point_Set(const VG_Point_Set& other) : transformed_(other.transformed_) {
  owned_.append(other.points().begin(), other.points().end());
}

void VG_Point_Set::set(VG_Points points, bool copy) {
  // An empty span is never borrowed: points() would take it for "nothing borrowed" and return the
  // old owned points.
  if (copy || points.empty()) {
    Double_Ended_Buffer<VG_Logical_Point> own;  // `points` may be the ones held now.
    own.append(points.begin(), points.end());
    owned_ = std::move(own);
    points = {};
  }
  // After a copy `points` is empty here, which ends any earlier borrowing.
  borrowed_ = points;
  transformed_ = false;
}

void VG_Point_Set::clear() {
  owned_.clear();
  borrowed_ = {};
  transformed_ = false;
}

Double_Ended_Buffer<VG_Logical_Point>& VG_Point_Set::edit() {
  // The temporary copies the borrowed points, and moving it in drops both the borrowed span and
  // any older owned points.
  if (!borrowed_.empty()) *this = VG_Point_Set(*this);
  return owned_;
}

VG_Result VG_Point_Set::write(VG_Stream_File& file, VG_Point_Set_Opcodes opcodes) const {
  if (count() == 0) return VG_Result::Success;
  const VG_Points_To_Write points(*this, file);
  if (file.binary_switch() && fits_binary_count(count())) {
    return write_binary_point_list(file, opcodes.binary, std::array{count()}, points.get());
  }
  return write_ascii_point_list(file, opcodes.ascii, points.get());
}

void VG_Point_Set::transform(const VG_Transform& transform) {
  if (transformed_) return;
  // edit() comes first, so the owner of a borrowed array never sees its points change.
  for (VG_Logical_Point& point : edit().items()) transform_point_in_place(point, transform);
  transformed_ = true;
}

void VG_Point_Set::transform_as_read(VG_Stream_File& file) {
  if (file.transform_switch()) transform(file.transform());
}

VG_Reading VG_Point_Set::read_binary(VG_Stream_File& file, size_t coordinate_size) {
  int32_t count = 0;
  VG_READ(file.read_count(count));
  VG_READ(read_deltas(file, count, coordinate_size));
  co_return VG_Result::Success;
}

VG_Result VG_Point_Set::read_deltas(VG_Stream_File& file, int32_t count, size_t coordinate_size) {
  // The points arrive a chunk at a time; each chunk adds up from the last point before it.
  if (!file.chunks_under_way()) clear();
  const auto add_up =
      coordinate_size == sizeof(int16_t) ? add_up_deltas<int16_t> : add_up_deltas<int32_t>;
  const size_t delta_size = 2 * coordinate_size;
  const auto keep = [&](VG_Bytes deltas) {
    // The first chunk starts from the file's last point, later ones from the last point kept. It
    // is copied before extend() moves the end of the buffer.
    const VG_Logical_Point last =
        owned_.items().empty() ? file.last_point() : owned_.items().back();
    add_up(deltas.data(), last, owned_.extend(deltas.size() / delta_size));
  };
  VG_TRY(file.read_in_chunks(owned_, static_cast<size_t>(count), delta_size, keep));
  // Must precede the transform: the next deltas in the stream count from the untransformed point.
  // With a count of zero there is no point to take.
  if (count > 0) file.set_last_point(owned_.items().back());
  transform_as_read(file);
  return VG_Result::Success;
}

VG_Result VG_Point_Set::read_ascii_count(VG_Stream_File& file, int32_t& count) {
  VG_TRY(file.read_ascii_signed(count));
  return count < 1 || count > kMaxPoints ? VG_Result::Corrupt_Data : VG_Result::Success;
}

VG_Reading VG_Point_Set::read_ascii(VG_Stream_File& file) {
  int32_t count = 0;
  VG_READ(read_ascii_count(file, count));
  VG_READ(read_ascii_points(file, count));
  co_return VG_Result::Success;
}

VG_Reading VG_Point_Set::read_ascii_points(VG_Stream_File& file, int32_t count) {
  clear();
  for (VG_Logical_Point point; count > 0; --count) {
    VG_READ(file.read_ascii_point(point));
    // Claimed for each point as it arrives, not for the whole count at once.
    VG_READ(file.claim_object_memory(sizeof point));
    owned_.push_back(point);
  }
  transform_as_read(file);
  co_return VG_Result::Success;
}

VG_Points_To_Write::VG_Points_To_Write(const VG_Point_Set& set, VG_Stream_File& file)
    : own_(set.points()) {
  // Leaving `transformed_` empty makes get() return the set's own points, so the set must outlive
  // this object unchanged.
  if (!file.transform_switch() || set.is_transformed()) return;
  transformed_.reserve(own_.size());
  for (VG_Logical_Point point : own_) transformed_.push_back(file.transformed(point));
}

#pragma once

#include "g2d/drawables/double_ended_buffer.h"
#include "g2d/drawables/point_lists.h"
#include "g2d/io/reading.h"
#include "g2d/values/allocator.h"

// The three opcodes of a point-set drawable.
struct VG_Point_Set_Opcodes {
  char ascii;
  VG_Binary_Opcodes binary;
};

// The points of a drawable, always absolute. Writing never changes them. Points that went through
// a file's transform when they were read are not transformed again.
class VG_Point_Set {
 public:
  // Beyond this, a count in a stream is Corrupt_Data.
  static constexpr int32_t kMaxPoints = INT32_MAX / sizeof(VG_Logical_Point);

  VG_Point_Set() = default;
  // Without `copy` the points are borrowed: they must outlive the set, which never changes them.
  explicit VG_Point_Set(VG_Points points, bool copy = true) { set(points, copy); }
  // A copy owns its points.
  VG_Point_Set(const VG_Point_Set& other);
  VG_Point_Set(VG_Point_Set&&) = default;
  VG_Point_Set& operator=(const VG_Point_Set& other) { return *this = VG_Point_Set(other); }
  VG_Point_Set& operator=(VG_Point_Set&&) = default;

  void set(VG_Points points, bool copy = true);
  VG_Points points() const { return borrowed_.empty() ? owned_.items() : borrowed_; }
  int32_t count() const { return static_cast<int32_t>(points().size()); }
  bool is_transformed() const { return transformed_; }
  // Once: a set that has been transformed stays as it is.
  void transform(const VG_Transform& transform);
  // The points, to be changed. Borrowed ones are copied first.
  Double_Ended_Buffer<VG_Logical_Point>& edit();

  // Without points it writes nothing. Too many for a count field go out in the ASCII form.
  VG_Result write(VG_Stream_File& file, VG_Point_Set_Opcodes opcodes) const;

  // A count and that many points.
  VG_Reading read_16(VG_Stream_File& file) { return read_binary(file, sizeof(int16_t)); }
  VG_Reading read_32(VG_Stream_File& file) { return read_binary(file, sizeof(int32_t)); }
  VG_Reading read_ascii(VG_Stream_File& file);
  // The same for a count that is known. `read_deltas` is resumable.
  VG_Result read_deltas(VG_Stream_File& file, int32_t count, size_t coordinate_size);
  VG_Reading read_ascii_points(VG_Stream_File& file, int32_t count);

 protected:
  // Ends a read: applies the file's transform when its switch is on.
  void transform_as_read(VG_Stream_File& file);
  // Resumable. A count below 1 is Corrupt_Data.
  static VG_Result read_ascii_count(VG_Stream_File& file, int32_t& count);

 private:
  VG_Reading read_binary(VG_Stream_File& file, size_t coordinate_size);
  void clear();

  Double_Ended_Buffer<VG_Logical_Point> owned_;
  VG_Points borrowed_;
  bool transformed_ = false;
};

// The points of a set as they go into a file: a transformed copy when one is needed.
class VG_Points_To_Write {
 public:
  VG_Points_To_Write(const VG_Point_Set& set, VG_Stream_File& file);

  VG_Points get() const { return transformed_.empty() ? own_ : transformed_; }

 private:
  VG_Points own_;
  VG_Vector<VG_Logical_Point> transformed_;
};

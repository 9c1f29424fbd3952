#pragma once

#include "g2d/drawables/point_set.h"
#include "g2d/model/drawable.h"
#include "g2d/values/allocator.h"

// Closed contours: one list of points, and how many of them each contour takes.
class VG_Contour_Set final : public VG_Drawable {
 public:
  VG_Contour_Set() = default;
  VG_Contour_Set(VG_Vector<int32_t> point_counts, VG_Points points) {
    set(std::move(point_counts), points);
  }
  // One contour, with a serial number of `file` as its incarnation.
  VG_Contour_Set(VG_Stream_File& file, VG_Point_Set outline);

  VG_Type_Id type_id() const override { return VG_Type_Id::Contour_Set; }
  const VG_Vector<int32_t>& point_counts() const { return point_counts_; }
  VG_Points points() const { return point_set_.points(); }
  const VG_Point_Set& point_set() const { return point_set_; }
  // Throws Usage_Error unless the counts, none of them negative, add up to the points.
  void set(VG_Vector<int32_t> point_counts, VG_Points points);
  // Once: a set that has been transformed stays as it is, also when it is written.
  void transform(const VG_Transform& transform) { point_set_.transform(transform); }
  // -1 unless the set was made from an outline. It takes no part in comparisons.
  int32_t incarnation() const { return incarnation_; }
  bool operator==(const VG_Contour_Set& other) const;

  VG_Result write_object(VG_Stream_File& file) override;
  // The object alone, as it stands inside a viewport: nothing is flushed or synchronised.
  VG_Result write_contours(VG_Stream_File& file) const;
  void extend_bounds(VG_Stream_File& file) override;
  size_t read_claim() const override {
    return point_counts_.size() * sizeof(int32_t) + points().size() * sizeof(VG_Logical_Point);
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  bool fits_binary_form() const;

  VG_Vector<int32_t> point_counts_;
  VG_Point_Set point_set_;
  int32_t incarnation_ = -1;
};

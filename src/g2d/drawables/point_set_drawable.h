#pragma once

#include <memory>

#include "g2d/drawables/point_set.h"
#include "g2d/model/drawable.h"
#include "g2d/values/catch_result.h"

// A drawable that is a list of points. One without points writes nothing, and succeeds.
class VG_Point_Set_Drawable : public VG_Drawable {
 public:
  VG_Points points() const { return point_set_.points(); }
  // See VG_Point_Set for `copy`.
  void set(VG_Points points, bool copy = true) { point_set_.set(points, copy); }

  void extend_bounds(VG_Stream_File& file) final;
  size_t read_claim() const final { return points().size() * sizeof(VG_Logical_Point); }

 protected:
  VG_Point_Set_Drawable() = default;
  VG_Point_Set_Drawable(VG_Points points, bool copy) : point_set_(points, copy) {}
  // A copy is a fresh drawable with the same points: it is not materialized and has no bounds yet.
  // NOLINTNEXTLINE(bugprone-copy-constructor-init)
  VG_Point_Set_Drawable(const VG_Point_Set_Drawable& other)
      : VG_Drawable(), point_set_(other.point_set_) {}
  VG_Point_Set_Drawable(VG_Point_Set_Drawable&&) = default;
  VG_Point_Set_Drawable& operator=(const VG_Point_Set_Drawable&) = default;
  VG_Point_Set_Drawable& operator=(VG_Point_Set_Drawable&&) = default;

  VG_Reading read_point_set(const VG_Opcode& opcode, VG_Stream_File& file,
                            VG_Point_Set_Opcodes opcodes);

  // `defer` for the classes that merge.
  template <class Self>
  VG_Result defer_as(VG_Stream_File& file) const {
    return vg_catch_result([&]() -> VG_Result {
      return make_pending(file, std::make_unique<Self>(static_cast<const Self&>(*this)));
    });
  }
  // The points of `other`; none when this one is empty or only one of the two is transformed.
  VG_Points points_to_merge(const VG_Drawable& other) const;

  VG_Point_Set point_set_;

 private:
  static VG_Result make_pending(VG_Stream_File& file, std::unique_ptr<VG_Drawable> copy);
};

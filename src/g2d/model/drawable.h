#pragma once

#include "g2d/model/object.h"
#include "g2d/values/geometry.h"

// Something that is drawn, with the drawing state as it stands.
class VG_Drawable : public VG_Object {
 public:
  // Deferred writing, for the classes that can be joined. The defaults are Internal_Error.
  // Makes a copy of this drawable the file's pending one.
  virtual VG_Result defer(VG_Stream_File& file);
  // Really writes it.
  virtual VG_Result emit(VG_Stream_File& file);
  // Appends `other`, which is of the same class, or answers false.
  virtual bool merge(const VG_Drawable& other);

  // Empty until `extend_bounds` has been called.
  const VG_Logical_Box& bounds() const { return bounds_; }
  virtual void extend_bounds(VG_Stream_File& file);

 protected:
  // With a file, the point counts as wide as the current line weight.
  void extend_bounds_by_point(VG_Stream_File* file, VG_Logical_Point point);

 private:
  VG_Logical_Box bounds_ = VG_Logical_Box::empty();
};

#pragma once

#include "g2d/definitions/matrix.h"
#include "g2d/model/object.h"
#include "g2d/values/stream_string.h"

// The name of the drawing's units, and the transform from them to logical coordinates.
class VG_Units final : public VG_Object {
 public:
  static constexpr VG_Type_Id kTypeId = VG_Type_Id::Units;

  VG_Units() = default;
  VG_Units(VG_Stream_String name, const VG_Matrix& transform)
      : name_(std::move(name)), transform_(transform) {}

  VG_Type_Id type_id() const override { return kTypeId; }
  const VG_Stream_String& name() const { return name_; }
  // Texts in the long form have no bound of their own, and a reader may claim twice their room
  // while they grow.
  size_t read_claim() const override { return 2 * (name_.held_memory()); }
  const VG_Matrix& transform() const { return transform_; }
  bool operator==(const VG_Units& other) const {
    return name_ == other.name_ && transform_ == other.transform_;
  }

  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;

  // The two steps of `write` that a viewport needs. The file's transform scales only the diagonal,
  // and its rotation counts even while the transform switch is off.
  VG_Matrix matrix_to_write(VG_Stream_File& file) const;
  VG_Result write_with(const VG_Matrix& matrix, VG_Stream_File& file) const;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  VG_Stream_String name_;
  VG_Matrix transform_;
};

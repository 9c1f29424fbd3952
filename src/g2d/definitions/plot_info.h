#pragma once

#include "g2d/definitions/matrix.h"
#include "g2d/model/object.h"

enum class VG_Paper_Units { Millimeters = 0, Inches = 1 };

struct VG_Paper {
  bool show = false;
  VG_Paper_Units units = VG_Paper_Units::Inches;
  double width = 8.5;
  double height = 11.0;
  double clip_minimum_x = 0.25;
  double clip_minimum_y = 0.25;
  double clip_maximum_x = 8.25;
  double clip_maximum_y = 10.75;
  VG_Matrix_2D transform;

  friend bool operator==(const VG_Paper&, const VG_Paper&) = default;
};

// The paper of a plotted sheet.
class VG_Plot_Info final : public VG_Object {
 public:
  static constexpr VG_Type_Id kTypeId = VG_Type_Id::Plot_Info;

  explicit VG_Plot_Info(const VG_Paper& paper = {}) : paper_(paper) {}

  VG_Type_Id type_id() const override { return kTypeId; }
  const VG_Paper& paper() const { return paper_; }
  // In degrees, as read. What is written is the rotation of the file's transform.
  int32_t rotation() const { return rotation_; }

  // It does not flush the pending drawable.
  VG_Result write_object(VG_Stream_File& file) override;
  // After an old creator, who gave inches under the name of millimetres, this object is corrected;
  // the drawing state gets it as it was read.
  VG_Result apply(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_rotation(VG_Stream_File& file);

  VG_Paper paper_;
  int32_t rotation_ = 0;
};

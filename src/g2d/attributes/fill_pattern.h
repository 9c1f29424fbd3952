#pragma once

#include "g2d/model/attribute.h"
#include "g2d/options/option_set.h"
#include "g2d/options/value_option.h"

enum class VG_Fill_Pattern_Id {
  Unnamed = 0,
  Solid = 1,
  Checkerboard = 2,
  Crosshatch = 3,
  Diamonds = 4,
  Horizontal_Bars = 5,
  Slant_Left = 6,
  Slant_Right = 7,
  Square_Dots = 8,
  Vertical_Bars = 9,
  User_Defined = 10,
};

struct VG_Fill_Pattern_Options {
  using VG_Pattern_Scale =
      VG_Option_Of<VG_Type_Id::Style_Option, "(FillPatternScale", 0x1, VG_Scale_Format>;
  using Set = VG_Option_Set<VG_Pattern_Scale>;
};

// How areas are filled. Without a scale it leaves the scale in force as it is. An unknown name
// reads as Solid.
class VG_Fill_Pattern final : public VG_Attribute_Of<VG_Fill_Pattern, VG_Type_Id::Fill_Pattern>,
                              public VG_Fill_Pattern_Options,
                              public VG_Fill_Pattern_Options::Set {
 public:
  explicit VG_Fill_Pattern(VG_Fill_Pattern_Id id = VG_Fill_Pattern_Id::Solid) : id_(id) {}

  VG_Fill_Pattern_Id id() const { return id_; }
  bool equals(const VG_Fill_Pattern& other) const;

  // Also brings the current drawing state up to date.
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result sync(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override {
    return skip_ascii_form(opcode, file);
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  VG_Fill_Pattern_Id id_;
};

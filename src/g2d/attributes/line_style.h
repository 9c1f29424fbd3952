#pragma once

#include "g2d/model/attribute.h"
#include "g2d/options/option_set.h"
#include "g2d/options/value_option.h"

enum class VG_Join { Miter = 0, Bevel = 1, Round = 2, Diamond = 3 };
enum class VG_Cap { Butt = 0, Square = 1, Round = 2, Diamond = 3 };

// One keyword; for bool, VG_Join and VG_Cap. An unknown word is Corrupt_Data.
template <class Choice>
struct VG_Style_Word_Format {
  using Value = Choice;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, Value value);
};

struct VG_Line_Style_Options {
  template <VG_Option_Name Name, uint16_t Bit, class Format, auto... Initial>
  using Option = VG_Option_Of<VG_Type_Id::Style_Option, Name, Bit, Format, Initial...>;

  using VG_Adapt_Patterns = Option<"(AdaptPatterns", 0x001, VG_Style_Word_Format<bool>>;
  using VG_Pattern_Scale = Option<"(LinePatternScale", 0x100, VG_Scale_Format>;
  using VG_Line_Join = Option<"(LineJoin", 0x010, VG_Style_Word_Format<VG_Join>>;
  using VG_Dash_Start_Cap = Option<"(DashStartCap", 0x004, VG_Style_Word_Format<VG_Cap>>;
  using VG_Dash_End_Cap = Option<"(DashEndCap", 0x002, VG_Style_Word_Format<VG_Cap>>;
  using VG_Line_Start_Cap = Option<"(LineStartCap", 0x020, VG_Style_Word_Format<VG_Cap>>;
  using VG_Line_End_Cap = Option<"(LineEndCap", 0x008, VG_Style_Word_Format<VG_Cap>>;
  using VG_Miter_Angle = Option<"(MiterAngle", 0x040, VG_Number_Format<uint16_t>, 10>;
  using VG_Miter_Length = Option<"(MiterLength", 0x080, VG_Number_Format<uint16_t>>;

  using Set = VG_Option_Set<VG_Adapt_Patterns, VG_Pattern_Scale, VG_Line_Join, VG_Dash_Start_Cap,
                            VG_Dash_End_Cap, VG_Line_Start_Cap, VG_Line_End_Cap, VG_Miter_Angle,
                            VG_Miter_Length>;
};

// The ends, joins and pattern scale of lines. Only the options that are given travel, and a reader
// merges them into the style in force.
class VG_Line_Style final : public VG_Attribute_Of<VG_Line_Style, VG_Type_Id::Line_Style>,
                            public VG_Line_Style_Options,
                            public VG_Line_Style_Options::Set {
 public:
  bool equals(const VG_Line_Style& other) const {
    return option_mask() == other.option_mask() && differences(other) == 0;
  }

  // Sends the given options that differ from the current drawing state, and records them there.
  // Joins, caps and miters are left out while the desired line weight is not above 0.
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result sync(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override {
    return skip_ascii_form(opcode, file);
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  uint16_t options_that_matter(VG_Stream_File& file) const;
};

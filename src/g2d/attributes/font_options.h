#pragma once

// The eleven settings of a font.

#include "g2d/options/option_set.h"
#include "g2d/options/value_option.h"
#include "g2d/values/stream_string.h"

struct VG_Font_Style {
  bool bold = false;
  bool italic = false;
  bool underlined = false;

  friend bool operator==(const VG_Font_Style&, const VG_Font_Style&) = default;
};

struct VG_Font_Name_Format {
  using Value = VG_Stream_String;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, const Value& value);
};

enum class VG_Font_Code { Charset, Pitch, Family };

// A byte; in the ASCII form a keyword or a number. Only a charset is written as a number: a pitch
// or family without a keyword is Internal_Error.
template <VG_Font_Code Code>
struct VG_Font_Code_Format {
  using Value = uint8_t;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, Value value);
};

struct VG_Font_Style_Format {
  using Value = VG_Font_Style;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, Value value);
};

// Follows the y scale of the file's transform both ways, and is written without its sign.
struct VG_Font_Height_Format {
  using Value = int32_t;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, Value value);
};

// Follows the rotation of the file's transform, but only on writing.
struct VG_Font_Rotation_Format : VG_Number_Format<uint16_t> {
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, Value value);
};

// Angles count 65,536 to the turn; 1024 is the neutral width scale and spacing.
// clang-format off
using VG_Font_Option_Font_Name =
    VG_Option_Of<VG_Type_Id::Font_Option_Font_Name, "(Name", 0x001, VG_Font_Name_Format>;
using VG_Font_Option_Charset =
    VG_Option_Of<VG_Type_Id::Font_Option_Charset, "(Charset", 0x002,
                 VG_Font_Code_Format<VG_Font_Code::Charset>>;
using VG_Font_Option_Pitch =
    VG_Option_Of<VG_Type_Id::Font_Option_Pitch, "(Pitch", 0x004,
                 VG_Font_Code_Format<VG_Font_Code::Pitch>, 2>;
using VG_Font_Option_Family =
    VG_Option_Of<VG_Type_Id::Font_Option_Family, "(Family", 0x008,
                 VG_Font_Code_Format<VG_Font_Code::Family>, 16>;
using VG_Font_Option_Style =
    VG_Option_Of<VG_Type_Id::Font_Option_Style, "(Style", 0x010, VG_Font_Style_Format>;
using VG_Font_Option_Height =
    VG_Option_Of<VG_Type_Id::Font_Option_Height, "(Height", 0x020, VG_Font_Height_Format, 1000>;
using VG_Font_Option_Rotation =
    VG_Option_Of<VG_Type_Id::Font_Option_Rotation, "(Rotation", 0x040, VG_Font_Rotation_Format>;
using VG_Font_Option_Width_Scale =
    VG_Option_Of<VG_Type_Id::Font_Option_Width_Scale, "(Widthscale", 0x080,
                 VG_Number_Format<uint16_t>, 1024>;
using VG_Font_Option_Spacing =
    VG_Option_Of<VG_Type_Id::Font_Option_Spacing, "(Spacing", 0x100,
                 VG_Number_Format<uint16_t>, 1024>;
using VG_Font_Option_Oblique =
    VG_Option_Of<VG_Type_Id::Font_Option_Oblique, "(Oblique", 0x200, VG_Number_Format<uint16_t>>;
using VG_Font_Option_Flags =
    VG_Option_Of<VG_Type_Id::Font_Option_Flags, "(Flags", 0x400, VG_Number_Format<int32_t>>;
// clang-format on

using VG_Font_Options =
    VG_Option_Set<VG_Font_Option_Font_Name, VG_Font_Option_Charset, VG_Font_Option_Pitch,
                  VG_Font_Option_Family, VG_Font_Option_Style, VG_Font_Option_Height,
                  VG_Font_Option_Rotation, VG_Font_Option_Width_Scale, VG_Font_Option_Spacing,
                  VG_Font_Option_Oblique, VG_Font_Option_Flags>;

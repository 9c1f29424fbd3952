#pragma once

#include <optional>

#include "g2d/options/option_set.h"
#include "g2d/options/value_option.h"
#include "g2d/values/allocator.h"
#include "g2d/values/geometry.h"

// Up to 65,535 character positions. In the binary form the count and the values travel plus one.
struct VG_Text_Positions_Format {
  using Value = VG_Vector<uint16_t>;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, const Value& value);
};

// Four corners, which are relative in the binary form. Writing none is Usage_Error.
struct VG_Text_Bounds_Format {
  using Value = std::optional<VG_Corners>;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, const Value& value);
};

using VG_Text_Option_Overscore =
    VG_Option_Of<VG_Type_Id::Text_Option_Overscore, "(Overscore", 0x1, VG_Text_Positions_Format>;
using VG_Text_Option_Underscore =
    VG_Option_Of<VG_Type_Id::Text_Option_Underscore, "(Underscore", 0x2, VG_Text_Positions_Format>;
using VG_Text_Option_Bounds =
    VG_Option_Of<VG_Type_Id::Text_Option_Bounds, "(Bounds", 0x4, VG_Text_Bounds_Format>;
// Only streams from version 6.00 on carry it.
using VG_Text_Option_Reserved =
    VG_Option_Of<VG_Type_Id::Text_Option_Reserved, "(CharPos", 0x8, VG_Text_Positions_Format>;

using VG_Text_Options = VG_Option_Set<VG_Text_Option_Overscore, VG_Text_Option_Underscore,
                                      VG_Text_Option_Bounds, VG_Text_Option_Reserved>;

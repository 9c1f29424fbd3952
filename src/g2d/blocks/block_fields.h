#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "g2d/blocks/block_keywords.h"
#include "g2d/blocks/file_time.h"
#include "g2d/blocks/guid.h"
#include "g2d/blocks/password.h"
#include "g2d/definitions/matrix.h"
#include "g2d/values/geometry.h"

// The kinds of block. Each is also the extended binary code of its block references.
enum class VG_Block_Kind : uint16_t {
  Graphics_Hdr = 0x014F,
  Overlay_Hdr,
  Redline_Hdr,
  Thumbnail,
  Preview,
  Overlay_Preview,
  EmbedFont,
  Graphics,
  Overlay,
  Redline,
  User,
  Null,
  Global_Sheet,
  Global,
  Signature,
  Nameless,  // It has no fields and no ASCII form.
};

// Empty for Nameless.
std::string_view name_of(VG_Block_Kind kind);
std::optional<VG_Block_Kind> block_kind_named(std::string_view name);

// What a block reference says about its block, in stream order. A kind carries only some of these
// fields, and the operations below pass over the others. The toolkit gives them no meaning, so each
// is named for its type and its place.
struct VG_Block_Fields {
  VG_Guid guid_2;
  VG_FileTime time_3;
  VG_FileTime time_4;
  VG_Encryption encryption;
  bool flag_6 = false;
  bool flag_7 = false;
  VG_Block_Meaning block_meaning;
  VG_Guid guid_9;
  VG_Guid guid_10;
  int32_t integer_11 = 0;
  VG_FileTime time_12;
  VG_Guid guid_13;
  VG_FileTime time_14;
  bool flag_15 = false;
  VG_FileTime time_16;
  VG_Guid guid_17;
  VG_FileTime time_18;
  VG_Guid guid_19;
  VG_FileTime time_20;
  int32_t integer_21 = 0;
  bool flag_22 = false;
  bool flag_23 = false;
  bool flag_24 = false;
  double real_25 = 0;
  VG_Orientation orientation;
  uint16_t short_27 = 0;
  VG_Alignment alignment;
  std::array<double, 2> reals_29{};
  uint16_t short_30 = 0;
  std::array<double, 2> reals_31{};
  std::array<VG_Logical_Point, 2> points_32{};
  VG_Password password;
  std::array<int32_t, 3> integers_34{};
  VG_Matrix matrix;

  static size_t binary_size(VG_Block_Kind kind);
  // The matrix is compared whatever the kind.
  bool equals(const VG_Block_Fields& other, VG_Block_Kind kind) const;
  VG_Result write(VG_Block_Kind kind, VG_Stream_File& file) const;
  VG_Reading read(VG_Block_Kind kind, bool binary, VG_Stream_File& file);
};

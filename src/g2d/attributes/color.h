#pragma once

#include <cstdint>

#include "g2d/model/attribute.h"
#include "g2d/values/rgba.h"

class VG_Color_Map;

// How a colour that has no index may find one when it is written. Its cube index is its place in a
// 6x6x6 colour cube that begins at entry 0, which the cube of the default map does not.
enum class VG_Index_Mode {
  Never = 0,
  Exact_Cube = 1,  // The cube index, if that entry is the colour.
  Cube = 2,        // The cube index, whatever that entry is.
  Exact = 3,       // Any entry that is the colour.
  Closest = 4,
};

// The drawing colour: a value and, optionally, its index in the colour map.
class VG_Color final : public VG_Attribute_Of<VG_Color, VG_Type_Id::Color> {
 public:
  static constexpr int32_t kNoIndex = -1;

  VG_Color() = default;
  explicit VG_Color(VG_RGBA32 rgba, VG_Index_Mode mode = VG_Index_Mode::Never)
      : rgba_(rgba), index_mode_(mode) {}
  // Throws Usage_Error when the map has no such entry.
  VG_Color(int32_t index, const VG_Color_Map& map);

  VG_RGBA32 rgba() const { return rgba_; }
  int32_t index() const { return index_; }
  bool has_index() const { return index_ != kNoIndex; }
  VG_Index_Mode index_mode() const { return index_mode_; }
  bool equals(const VG_Color& other) const {
    return rgba_ == other.rgba_ && index_ == other.index_;
  }

  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override {
    return skip_ascii_or_read(opcode, file);
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  int32_t index_to_write(VG_Stream_File& file) const;
  void take_index(int32_t index, VG_Stream_File& file);

  VG_RGBA32 rgba_{0xFF, 0xFF, 0xFF};
  int32_t index_ = kNoIndex;
  VG_Index_Mode index_mode_ = VG_Index_Mode::Never;
};

#pragma once

#include <optional>

#include "g2d/attributes/color_map.h"

// A pattern of the plotter pen: an id from 1 to 112 (any other is Internal_Error), a parameter that
// travels only for the ids 1 to 5, and optionally a colour map.
class VG_Pen_Pattern final : public VG_Attribute_Of<VG_Pen_Pattern, VG_Type_Id::Pen_Pattern> {
 public:
  explicit VG_Pen_Pattern(int32_t id = 1, uint32_t parameter = 0,
                          std::optional<VG_Color_Map> color_map = {})
      : id_(id), parameter_(parameter), color_map_(std::move(color_map)) {}
  VG_Pen_Pattern(const VG_Pen_Pattern&) = default;
  // A source without a colour map leaves the map of the target in force.
  VG_Pen_Pattern& operator=(const VG_Pen_Pattern& source);

  int32_t id() const { return id_; }
  uint32_t parameter() const { return parameter_; }
  const std::optional<VG_Color_Map>& color_map() const { return color_map_; }
  bool equals(const VG_Pen_Pattern& other) const;

  // Usage_Error for a colour map that does not fit the form to be written.
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result sync(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_ascii_color_map(VG_Stream_File& file);
  VG_Reading read_binary_color_map(const VG_Opcode& opcode, VG_Stream_File& file);
  VG_Result write_ascii_form(VG_Stream_File& file);
  VG_Result write_binary_form(VG_Stream_File& file) const;
  bool has_valid_id() const { return id_ >= 1 && id_ <= 112; }
  bool has_parameter() const { return id_ <= 5; }

  int32_t id_;
  uint32_t parameter_;
  std::optional<VG_Color_Map> color_map_;
};

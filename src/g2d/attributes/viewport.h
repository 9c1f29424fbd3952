#pragma once

#include <optional>

#include "g2d/definitions/units.h"
#include "g2d/drawables/contour_set.h"
#include "g2d/model/attribute.h"
#include "g2d/options/option_set.h"

// A whole units object inside a viewport.
class VG_Viewport_Option_Viewport_Units final : public VG_Option {
 public:
  using Value = VG_Units;
  static constexpr std::string_view kName = "(Units";
  static constexpr uint16_t kBit = 0x1;

  VG_Type_Id type_id() const override { return VG_Type_Id::Viewport_Option_Viewport_Units; }

  VG_Units value;

 private:
  VG_Reading read_option(VG_Object&, const VG_Optioncode& code, VG_Stream_File& file) override;
  VG_Result write_option(VG_Object&, VG_Stream_File& file) const override;
};

// A named outline that clips the drawables that follow, with optional units. It is always written
// in the ASCII form. Without contours it ends the clipping, and travels without name and units.
class VG_Viewport final : public VG_Attribute_Of<VG_Viewport, VG_Type_Id::Viewport>,
                          public VG_Option_Set<VG_Viewport_Option_Viewport_Units> {
 public:
  VG_Viewport() = default;
  VG_Viewport(VG_Stream_String name, VG_Contour_Set contours)
      : name_(std::move(name)), contours_(std::move(contours)) {}

  const VG_Stream_String& name() const { return name_; }
  const std::optional<VG_Contour_Set>& contours() const { return contours_; }
  // From the stream file for a viewport that was read, else -1. It takes no part in comparisons.
  int32_t incarnation() const { return incarnation_; }
  const VG_Units& units() const { return get<VG_Viewport_Option_Viewport_Units>(); }
  void set_units(const VG_Units& units) { set<VG_Viewport_Option_Viewport_Units>(units); }

  bool units_differ(const VG_Viewport& other) const { return differences(other) != 0; }
  bool equals(const VG_Viewport& other) const;
  // Becomes a copy of `source`, but keeps its units when the source has none.
  void assign(const VG_Viewport& source);

  // The units are sent, and become the current ones, when they differ from those. Targets below
  // version 0.42 get only the first contour.
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result sync(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;
  size_t read_claim() const override;

 private:
  using VG_Attribute_Of::assign;

  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_contours(VG_Stream_File& file);
  VG_Reading read_single_outline(VG_Stream_File& file);
  void assign_all_but_units(const VG_Viewport& source);
  bool has_outline_for(int32_t target_version) const;
  VG_Result write_name_and_outline(VG_Stream_File& file) const;

  VG_Stream_String name_;
  std::optional<VG_Contour_Set> contours_;
  int32_t incarnation_ = -1;
};

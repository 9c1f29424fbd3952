#pragma once

// Raster images placed in the drawing. Their pixels are opaque to the toolkit, with two exceptions:
// RGBA pixels are blue first in memory but red first in the binary form, and a bitonal image is
// turned into group 3X when it is written.

#include <optional>
#include <vector>

#include "g2d/attributes/color_map.h"
#include "g2d/model/drawable.h"

// Each is also the extended binary code of an image in that format.
enum class VG_Image_Format : uint16_t {
  Bitonal = 2,  // Needs a map of two colours. It is never read.
  Group3X = 3,  // Needs a colour map.
  Indexed = 4,  // Uses the colour map of the drawing state.
  Mapped = 5,   // Needs a colour map.
  RGB = 6,
  RGBA = 7,
  JPEG = 8,
  // The formats of VG_PNG_Group4_Image:
  Group4 = 9,
  PNG = 12,
  Group4X = 13,  // Needs a colour map.
};

struct VG_Image_Value {
  VG_Image_Format format = VG_Image_Format::RGBA;
  uint16_t columns = 0;
  uint16_t rows = 0;
  int32_t identifier = 0;
  VG_Logical_Box corners;
  std::vector<uint8_t> data;
  std::optional<VG_Color_Map> color_map;

  bool operator==(const VG_Image_Value&) const = default;
};

class VG_Raster_Image : public VG_Drawable {
 public:
  const VG_Image_Value& value() const { return value_; }
  const std::vector<uint8_t>& data() const { return value_.data; }

  // Nothing is written for a missing colour map (Write_Failed), an unsuitable one (Usage_Error),
  // data that does not fill the image (Corrupt_Data) or another class's format (Internal_Error).
  VG_Result write_object(VG_Stream_File& file) final;
  VG_Result skip(const VG_Opcode&, VG_Stream_File&) final { return VG_Result::Internal_Error; }
  void extend_bounds(VG_Stream_File& file) final;
  // The colour map takes a few kilobytes at most.
  size_t read_claim() const final { return value_.data.size(); }

 protected:
  explicit VG_Raster_Image(VG_Image_Value value) : value_(std::move(value)) {}

 private:
  VG_Result check_for_writing(bool binary) const;
  VG_Result write_binary(VG_Stream_File& file, const VG_Logical_Box& corners);
  VG_Result write_ascii(VG_Stream_File& file, const VG_Logical_Box& corners);
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) final;
  VG_Reading read_binary(const VG_Opcode& opcode, VG_Stream_File& file);
  VG_Reading read_ascii(VG_Stream_File& file);
  VG_Reading read_ascii_color_map(VG_Stream_File& file);

  VG_Image_Value value_;
  bool transformed_ = false;  // The corners went through a transform when they were read.
};

class VG_Image final : public VG_Raster_Image {
 public:
  explicit VG_Image(VG_Image_Value value = {}) : VG_Raster_Image(std::move(value)) {}
  VG_Type_Id type_id() const override { return VG_Type_Id::Image; }
};

class VG_PNG_Group4_Image final : public VG_Raster_Image {
 public:
  explicit VG_PNG_Group4_Image(VG_Image_Value value = {.format = VG_Image_Format::PNG})
      : VG_Raster_Image(std::move(value)) {}
  VG_Type_Id type_id() const override { return VG_Type_Id::PNG_Group4_Image; }
};

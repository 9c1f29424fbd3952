#pragma once

#include "g2d/drawables/text_options.h"
#include "g2d/model/drawable.h"
#include "g2d/values/stream_string.h"

class VG_Font;

// A string at a position, in the current font.
class VG_Text final : public VG_Drawable, public VG_Text_Options {
 public:
  VG_Text() = default;
  VG_Text(VG_Logical_Point position, VG_Stream_String text)
      : position_(position), text_(std::move(text)) {}

  VG_Type_Id type_id() const override { return VG_Type_Id::Text; }
  VG_Logical_Point position() const { return position_; }
  // A text in the long form has no bound of its own. A reader takes one that fits in its share, and
  // keeps nothing of it once it is drawn.
  size_t read_claim() const override { return text_.held_memory(); }
  const VG_Stream_String& text() const { return text_; }

  // Usage_Error, with nothing written, for a list of more than 65,535 positions, and in the binary
  // form for scoring without bounds. An 8-bit text brings the desired code page in force first.
  VG_Result write_object(VG_Stream_File& file) override;
  // By the corners of its bounds option; without one, by its measured size, ignoring any rotation.
  void extend_bounds(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_ascii_form(const VG_Opcode& opcode, VG_Stream_File& file);
  VG_Reading read_binary_form(const VG_Opcode& opcode, VG_Stream_File& file);
  VG_Reading read_legacy_form(const VG_Opcode& opcode, VG_Stream_File& file);
  VG_Reading read_legacy_extras(VG_Stream_File& file, VG_Font& font);
  VG_Reading read_legacy_bounds(VG_Stream_File& file);

  uint16_t options_to_write(int32_t version) const;
  VG_Result write_form(VG_Stream_File& file, VG_Option_Form form, uint16_t options);
  void transform(VG_Stream_File& file);

  VG_Logical_Point position_;
  VG_Stream_String text_;
  bool transformed_ = false;  // When it was read; it is not transformed again.
};

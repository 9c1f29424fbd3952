#pragma once

#include "g2d/attributes/font_options.h"
#include "g2d/model/attribute.h"
#include "g2d/state/stream_mark.h"

// The font of texts. A font carries only the options in its mask: all of them when it is new, those
// that were present when it was read, those that changed when it is synchronised.
class VG_Font final : public VG_Attribute_Of<VG_Font, VG_Type_Id::Font>, public VG_Font_Options {
 public:
  VG_Font();
  VG_Font(VG_Stream_String name, bool bold, bool italic, bool underlined, uint8_t charset,
          uint8_t pitch, uint8_t family, int32_t height, uint16_t rotation, uint16_t width_scale,
          uint16_t spacing, uint16_t oblique, int32_t flags);
  // A name in the long form has no bound of its own, and a reader may claim twice its room while
  // it grows.
  size_t read_claim() const override { return 2 * get<VG_Font_Option_Font_Name>().held_memory(); }
  VG_Font(const VG_Font&) = default;
  // Merges: options that the source does not carry keep their values.
  VG_Font& operator=(const VG_Font& source);

  // Compares the values, not the masks.
  bool equals(const VG_Font& other) const { return differences(other) == 0; }

  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result sync(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_legacy_form(VG_Stream_File& file);
  void add_rotation_of_transform(VG_Stream_File& file);

  VG_Stream_Mark rotation_adjusted_;
};

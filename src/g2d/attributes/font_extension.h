#pragma once

#include "g2d/model/attribute.h"
#include "g2d/values/stream_string.h"

// Two further names of the font. They go out before it.
class VG_Font_Extension final
    : public VG_Attribute_Of<VG_Font_Extension, VG_Type_Id::Font_Extension> {
 public:
  VG_Font_Extension() = default;
  VG_Font_Extension(VG_Stream_String first_name, VG_Stream_String second_name)
      : first_name_(std::move(first_name)), second_name_(std::move(second_name)) {}

  const VG_Stream_String& first_name() const { return first_name_; }
  const VG_Stream_String& second_name() const { return second_name_; }
  // Texts in the long form have no bound of their own, and a reader may claim twice their room
  // while they grow.
  size_t read_claim() const override {
    return 2 * (first_name_.held_memory() + second_name_.held_memory());
  }
  bool equals(const VG_Font_Extension& other) const {
    return first_name_ == other.first_name_ && second_name_ == other.second_name_;
  }

  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  VG_Stream_String first_name_;
  VG_Stream_String second_name_;
};

#pragma once

#include <cstdint>
#include <vector>

#include "g2d/model/object.h"

// A font that travels inside the stream. Its bytes are opaque to the toolkit.
class VG_Embedded_Font final : public VG_Object {
 public:
  // Writing values outside the ranges given here is Internal_Error.
  struct Value {
    int32_t request = 0;              // Its low byte is not 0.
    uint8_t privilege = 0;            // 1 to 4.
    uint8_t character_code_type = 0;  // 1 to 3.
    std::vector<uint8_t> font_data;
    std::vector<uint8_t> canonical_name;
    std::vector<uint8_t> logfont_name;

    bool operator==(const Value&) const = default;
  };

  VG_Embedded_Font() = default;
  explicit VG_Embedded_Font(Value value) : value_(std::move(value)) {}

  const Value& value() const { return value_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::Embedded_Font; }
  VG_Result write_object(VG_Stream_File& file) override;
  // The room of each value may have grown to twice what it holds.
  size_t read_claim() const override {
    return 2 *
           (value_.font_data.size() + value_.canonical_name.size() + value_.logfont_name.size());
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  Value value_;
};

#pragma once

#include <array>
#include <cstdint>

#include "g2d/model/object.h"

// 32 opaque bytes. One that begins with a zero byte is empty, and is written as all zeros.
class VG_Password final : public VG_Object {
 public:
  using Value = std::array<uint8_t, 32>;
  static constexpr size_t kBinaryLength = 40;

  VG_Password(const Value& value = {}) : value_(value) {}

  const Value& value() const { return value_; }
  bool equals(const VG_Password& other) const { return value_ == other.value_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::Password; }
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  Value value_;
};

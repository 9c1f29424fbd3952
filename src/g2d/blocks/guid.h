#pragma once

#include <array>
#include <cstdint>

#include "g2d/model/object.h"

// A globally unique identifier, as a field of a block reference or an item of a GUID list.
class VG_Guid final : public VG_Object {
 public:
  using Data4 = std::array<uint8_t, 8>;
  static constexpr size_t kBinaryLength = 24;

  VG_Guid() = default;
  VG_Guid(uint32_t data1, uint16_t data2, uint16_t data3, const Data4& data4)
      : data1_(data1), data2_(data2), data3_(data3), data4_(data4) {}

  uint32_t data1() const { return data1_; }
  uint16_t data2() const { return data2_; }
  uint16_t data3() const { return data3_; }
  const Data4& data4() const { return data4_; }
  bool equals(const VG_Guid& other) const;

  VG_Type_Id type_id() const override { return VG_Type_Id::Guid; }
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  uint32_t data1_ = 0;
  uint16_t data2_ = 0;
  uint16_t data3_ = 0;
  Data4 data4_{};
};

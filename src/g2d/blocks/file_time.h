#pragma once

#include <cstdint>

#include "g2d/model/object.h"

// A 64-bit file time, as its two halves.
class VG_FileTime final : public VG_Object {
 public:
  static constexpr size_t kBinaryLength = 16;

  VG_FileTime() = default;
  VG_FileTime(uint32_t low, uint32_t high) : low_(low), high_(high) {}

  uint32_t low() const { return low_; }
  uint32_t high() const { return high_; }
  bool equals(const VG_FileTime& other) const { return low_ == other.low_ && high_ == other.high_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::FileTime; }
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  uint32_t low_ = 0;
  uint32_t high_ = 0;
};

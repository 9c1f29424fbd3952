#pragma once

// The enumerated fields of a block reference. Each is also an object that can stand alone.

#include <cstdint>

#include "g2d/model/object.h"

// One value out of a short list of powers of two, which the ASCII form gives as a keyword.
class VG_Block_Keyword : public VG_Object {
 public:
  static constexpr size_t kBinaryLength = 10;

  uint32_t value() const { return value_; }
  bool equals(const VG_Block_Keyword& other) const { return value_ == other.value_; }

  VG_Result write_object(VG_Stream_File& file) final;

 protected:
  explicit VG_Block_Keyword(uint32_t value) : value_(value) {}

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) final;

  uint32_t value_;
};

class VG_Block_Meaning final : public VG_Block_Keyword {
 public:
  enum { None = 1, Seal = 2, Stamp = 4, Label = 8, Redline = 16, Reserved1 = 32, Reserved2 = 64 };

  VG_Block_Meaning(uint32_t value = None) : VG_Block_Keyword(value) {}
  VG_Type_Id type_id() const override { return VG_Type_Id::Block_Meaning; }
};

class VG_Encryption final : public VG_Block_Keyword {
 public:
  enum { None = 1, Reserved1 = 2, Reserved2 = 4, Reserved3 = 8 };

  VG_Encryption(uint32_t value = None) : VG_Block_Keyword(value) {}
  VG_Type_Id type_id() const override { return VG_Type_Id::Encryption; }
};

class VG_Orientation final : public VG_Block_Keyword {
 public:
  enum { Always_In_Sync = 1, Always_Different = 2, Decoupled = 4 };

  VG_Orientation(uint32_t value = Always_In_Sync) : VG_Block_Keyword(value) {}
  VG_Type_Id type_id() const override { return VG_Type_Id::Orientation; }
};

class VG_Alignment final : public VG_Block_Keyword {
 public:
  enum {
    Align_Center = 1,
    Align_Title_Block = 2,
    Align_Top = 4,
    Align_Bottom = 8,
    Align_Left = 16,
    Align_Right = 32,
    Align_Top_Left = 64,
    Align_Top_Right = 128,
    Align_Bottom_Left = 256,
    Align_Bottom_Right = 512,
    Align_None = 1024,
  };

  VG_Alignment(uint32_t value = Align_None) : VG_Block_Keyword(value) {}
  VG_Type_Id type_id() const override { return VG_Type_Id::Alignment; }
};

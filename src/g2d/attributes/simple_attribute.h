#pragma once

#include "g2d/model/attribute.h"

// The base of an attribute that is one value, without any text.
template <class Self, VG_Type_Id Id, class Value>
class VG_Simple_Attribute : public VG_Attribute_Of<Self, Id> {
 public:
  const Value& value() const { return value_; }
  bool equals(const VG_Simple_Attribute& other) const { return value_ == other.value_; }

  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) final {
    return this->skip_ascii_or_read(opcode, file);
  }

 protected:
  explicit VG_Simple_Attribute(Value value) : value_(std::move(value)) {}

  Value value_;
};

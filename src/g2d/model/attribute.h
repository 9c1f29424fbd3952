#pragma once

#include "g2d/model/object.h"

// A value of the drawing state. The stream carries it only when it changes.
class VG_Attribute : public VG_Object {
 public:
  // Marks the attribute in the current drawing state. When the value there differs, replaces it by
  // this one and writes this one.
  virtual VG_Result sync(VG_Stream_File& file);
  // Marks the attribute in the current drawing state and replaces the value there by this one.
  VG_Result apply(VG_Stream_File& file) override;

  virtual bool operator==(const VG_Attribute& other) const = 0;
  // `other` is of the same class.
  virtual void assign(const VG_Attribute& other) = 0;
};

// The base of a concrete attribute, which supplies `bool equals(const Self&) const`.
template <class Self, VG_Type_Id Id>
class VG_Attribute_Of : public VG_Attribute {
 public:
  static constexpr VG_Type_Id kTypeId = Id;

  VG_Type_Id type_id() const final { return Id; }

  bool operator==(const VG_Attribute& other) const final {
    return other.type_id() == Id &&
           static_cast<const Self&>(*this).equals(static_cast<const Self&>(other));
  }
  // Without it, comparing two of a class would be ambiguous with the reversed comparison.
  friend bool operator==(const Self& a, const Self& b) { return a.equals(b); }

  void assign(const VG_Attribute& other) final {
    static_cast<Self&>(*this) = static_cast<const Self&>(other);
  }
};

#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "g2d/model/option.h"

enum class VG_Option_Form { Ascii, Binary };

// An option that carries one value: "(Name value)" in the ASCII form, the bare value in the binary.
class VG_Value_Option : public VG_Option {
 public:
  // `write` gives the ASCII form, after a space. Only fonts and texts have a binary one.
  VG_Result write_binary_form(VG_Stream_File& file) const {
    return write_value(file, VG_Option_Form::Binary);
  }

 private:
  VG_Reading read_option(VG_Object& owner, const VG_Optioncode& code, VG_Stream_File& file) final;
  VG_Result write_option(VG_Object& owner, VG_Stream_File& file) const final;

  virtual std::string_view name() const = 0;
  virtual VG_Reading read_value(VG_Stream_File& file, VG_Option_Form form) = 0;
  virtual VG_Result write_value(VG_Stream_File& file, VG_Option_Form form) const = 0;
};

// The name of an option, "(" included, as a template argument.
template <size_t Size>
struct VG_Option_Name {
  constexpr VG_Option_Name(const char (&name)[Size]) { std::copy_n(name, Size, text); }

  char text[Size]{};
};

// One row of an owner's options: class id, name, bit in the owner's mask, format and initial value.
//
// A format says how the value travels. It has the type `Value` and
//   static VG_Reading read(VG_Stream_File&, VG_Option_Form, Value&);
//   static VG_Result write(VG_Stream_File&, VG_Option_Form, const Value&);
// In the ASCII form `write` puts a space before each operand.
template <VG_Type_Id Id, VG_Option_Name Name, uint16_t Bit, class Format, auto... Initial>
class VG_Option_Of final : public VG_Value_Option {
 public:
  using Value = typename Format::Value;
  static constexpr std::string_view kName = Name.text;
  static constexpr uint16_t kBit = Bit;

  VG_Type_Id type_id() const override { return Id; }

  Value value{Initial...};

 private:
  std::string_view name() const override { return kName; }
  VG_Reading read_value(VG_Stream_File& file, VG_Option_Form form) override {
    return Format::read(file, form, value);
  }
  VG_Result write_value(VG_Stream_File& file, VG_Option_Form form) const override {
    return Format::write(file, form, value);
  }
};

// Decimal or little-endian; for uint16_t and int32_t.
template <class Number>
struct VG_Number_Format {
  using Value = Number;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, Value value);
};

// The format of the pattern scale, which line styles and fill patterns both have.
struct VG_Scale_Format {
  using Value = double;
  static VG_Reading read(VG_Stream_File& file, VG_Option_Form form, Value& value);
  static VG_Result write(VG_Stream_File& file, VG_Option_Form form, Value value);
};

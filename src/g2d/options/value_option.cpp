/*
 * Reads and writes options that carry a single value, which a format class turns into text or
 * bytes. When reading, the opcode decides between the ASCII and the binary form. Writing an option
 * gives the ASCII form: a value of 5 under the name "(Name" comes out as " (Name 5)".
 */
#include "g2d/options/value_option.h"

#include "g2d/io/stream_file.h"

namespace {

// The two overloads let the number template call one name and get the parser that suits its type.
VG_Result read_decimal(VG_Stream_File& file, uint16_t& value) {
  return file.read_ascii_uint16(value);
}

VG_Result read_decimal(VG_Stream_File& file, int32_t& value) {
  return file.read_ascii_signed(value);
}

}  // namespace

VG_Reading VG_Value_Option::read_option(VG_Object&, const VG_Optioncode& code,
                                        VG_Stream_File& file) {
  if (code.is_ascii()) {
    VG_READ(read_value(file, VG_Option_Form::Ascii));
    VG_READ(code.read_end(file));
  } else if (type_id() == VG_Type_Id::Style_Option) {
    // A style option has no binary form, so it is refused before any byte of its value is
    // consumed.
    co_return VG_Result::Opcode_Not_Valid;
  } else {
    VG_READ(read_value(file, VG_Option_Form::Binary));
  }
  co_return VG_Result::Success;
}

VG_Result VG_Value_Option::write_option(VG_Object&, VG_Stream_File& file) const {
  VG_TRY(file.write_text(' '));
  if (type_id() == VG_Type_Id::Style_Option) VG_TRY(file.write_tab_level());
  VG_TRY(file.write_text(name()));
  VG_TRY(write_value(file, VG_Option_Form::Ascii));
  return file.write_text(')');
}

template <class Number>
VG_Reading VG_Number_Format<Number>::read(VG_Stream_File& file, VG_Option_Form form, Value& value) {
  VG_READ(form == VG_Option_Form::Ascii ? read_decimal(file, value) : file.read_binary(value));
  co_return VG_Result::Success;
}

template <class Number>
VG_Result VG_Number_Format<Number>::write(VG_Stream_File& file, VG_Option_Form form, Value value) {
  return form == VG_Option_Form::Ascii ? file.write_text(' ', value) : file.write_binary(value);
}

// The template bodies are visible only here, so another number type needs its own line here and a
// `read_decimal` overload.
template struct VG_Number_Format<uint16_t>;
template struct VG_Number_Format<int32_t>;

VG_Reading VG_Scale_Format::read(VG_Stream_File& file, VG_Option_Form, Value& value) {
  VG_READ(file.read_ascii_double(value));
  co_return VG_Result::Success;
}

VG_Result VG_Scale_Format::write(VG_Stream_File& file, VG_Option_Form, Value value) {
  return file.write_text(' ', value);
}

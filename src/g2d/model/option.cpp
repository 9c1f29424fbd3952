#include "g2d/model/option.h"

#include "g2d/model/opcode.h"

VG_Result VG_Option::read(VG_Object& owner, const VG_Optioncode& code, VG_Stream_File& file) {
  return end_read(resume_or_begin([&] { return read_option(owner, code, file); }));
}

VG_Result VG_Option::skip(const VG_Optioncode& code, VG_Stream_File& file) {
  return code.is_ascii() ? code.skip_past_matching_paren(file) : VG_Result();
}

VG_Reading VG_Option::read_operands(const VG_Opcode&, VG_Stream_File&) {
  co_return VG_Result::Usage_Error;
}

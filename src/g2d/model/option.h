#pragma once

#include "g2d/model/object.h"

class VG_Optioncode;

// A member of a font, text, line style, fill pattern or viewport that travels inside its owner's
// parentheses. Only the owner reads and writes it: as an object of its own it gives Usage_Error.
class VG_Option : public VG_Object {
 public:
  using VG_Object::read;
  using VG_Object::skip;
  using VG_Object::write;

  VG_Object_Kind object_kind() const final { return Option_Kind; }
  VG_Result process(VG_Stream_File&) final { return VG_Result::Success; }
  VG_Result write_object(VG_Stream_File&) final { return VG_Result::Usage_Error; }

  // Reads what follows `code`. Resumable.
  VG_Result read(VG_Object& owner, const VG_Optioncode& code, VG_Stream_File& file);
  VG_Result write(VG_Object& owner, VG_Stream_File& file) const {
    return write_option(owner, file);
  }
  // Skips to the ")" of an option that began with "(". After a bare word nothing is consumed.
  static VG_Result skip(const VG_Optioncode& code, VG_Stream_File& file);

 protected:
  virtual VG_Reading read_option(VG_Object& owner, const VG_Optioncode& code,
                                 VG_Stream_File& file) = 0;
  virtual VG_Result write_option(VG_Object& owner, VG_Stream_File& file) const = 0;

 private:
  VG_Reading read_operands(const VG_Opcode&, VG_Stream_File&) final;
};

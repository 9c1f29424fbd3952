#pragma once

// The first and the last object of a stream. The stream file writes both itself.

#include <string_view>

#include "g2d/model/object.h"

// "(G2D V06.00)". It writes the file's target version, and reads the version into the current
// drawing state.
class VG_KWX_Header final : public VG_Object {
 public:
  static constexpr size_t kLength = 12;
  static constexpr std::string_view kG2dLead = "(G2D V";
  static constexpr std::string_view kKwxLead = "(KWX V";  // From version 600 on: a package.

  VG_Type_Id type_id() const override { return VG_Type_Id::KWX_Header; }
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override {
    return skip_ascii_form(opcode, file);
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

// "(EndOfKWX)". Processing it answers End_Of_Stream.
class VG_End_Of_KWX final : public VG_Object {
 public:
  VG_Type_Id type_id() const override { return VG_Type_Id::End_Of_KWX; }
  VG_Result write_object(VG_Stream_File& file) override;
  // Without the prologue.
  static VG_Result write_text(VG_Stream_File& file);
  // Without the prologue, in either form, on a line of its own behind as many spaces as make it at
  // least `length` bytes long, as the end of a stream that was indented at close stands.
  static VG_Result write_indented_text(VG_Stream_File& file, int64_t length);
  VG_Result apply(VG_Stream_File&) override { return VG_Result::End_Of_Stream; }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

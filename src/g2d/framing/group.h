#pragma once

// How streams before version 600 name a set of drawables; writing a group for a later target is
// Usage_Error. Reading turns groups into the object nodes that replaced them.

#include "g2d/model/object.h"
#include "g2d/values/stream_string.h"

// Reading it makes the node of that name current, numbered after the largest if it is new.
class VG_Group_Begin final : public VG_Object {
 public:
  VG_Group_Begin() = default;
  explicit VG_Group_Begin(VG_Stream_String name) : name_(std::move(name)) {}

  // A name in the long form has no bound of its own, and a reader may claim twice its room while
  // it grows.
  size_t read_claim() const override { return 2 * name_.held_memory(); }
  const VG_Stream_String& name() const { return name_; }

  VG_Type_Id type_id() const override { return VG_Type_Id::Group_Begin; }
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_name(const VG_Opcode& opcode, VG_Stream_File& file);

  VG_Stream_String name_;
};

// Reading it makes node 0 current.
class VG_Group_End final : public VG_Object {
 public:
  VG_Type_Id type_id() const override { return VG_Type_Id::Group_End; }
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override {
    return skip_ascii_form(opcode, file);
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
};

#pragma once

#include "g2d/model/attribute.h"
#include "g2d/values/geometry.h"
#include "g2d/values/stream_string.h"

// What a viewer shows first: a box, or the name of a named view.
class VG_View final : public VG_Attribute_Of<VG_View, VG_Type_Id::View> {
 public:
  // Any two opposite corners.
  explicit VG_View(VG_Logical_Box box = {}) : box_(box) {}
  explicit VG_View(VG_Stream_String name) : name_(std::move(name)), named_(true) {}

  // A named view that was read has the box of its definition.
  const VG_Logical_Box& box() const { return box_; }
  // A name in the long form has no bound of its own, and a reader may claim twice its room while
  // it grows.
  size_t read_claim() const override { return 2 * name_.held_memory(); }
  const VG_Stream_String& name() const { return name_; }
  bool is_named() const { return named_; }
  bool equals(const VG_View& other) const { return box_ == other.box_; }

  // A named view whose definition the stream has not had yet is refused before its first byte, with
  // Named_View_Not_Found.
  VG_Result write_object(VG_Stream_File& file) override;
  // A named view is preceded by its definition, which the desired drawing state must hold (else
  // Named_View_Not_Found); a blank name needs only some definition in the stream. Views that differ
  // in being named, or in the name, differ.
  VG_Result sync(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;
  // It looks no name up: the definition may have been skipped too.
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Reading read_reference(VG_Stream_File& file);
  // A reader finds the name among the named views that the stream has defined so far.
  bool is_defined(VG_Stream_File& file) const;

  VG_Logical_Box box_;
  VG_Stream_String name_;
  bool named_ = false;
};

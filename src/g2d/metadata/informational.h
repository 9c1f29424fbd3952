#pragma once

// The nine texts that describe a drawing. Processing one stores it in the drawing information of
// the current drawing state. An empty one is not written.

#include "g2d/model/object.h"
#include "g2d/values/stream_string.h"

class VG_Informational : public VG_Object {
 public:
  const VG_Stream_String& text() const { return text_; }
  void set_text(VG_Stream_String text) { text_ = std::move(text); }

  VG_Result write_object(VG_Stream_File& file) final;
  VG_Result apply(VG_Stream_File& file) final;
  // A text in the long form has no bound of its own, and a reader may claim twice its room while
  // it grows.
  size_t read_claim() const final { return 2 * text_.held_memory(); }

 protected:
  explicit VG_Informational(VG_Stream_String text) : text_(std::move(text)) {}

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) final;

  VG_Stream_String text_;
};

template <VG_Type_Id Id>
class VG_Informational_Of final : public VG_Informational {
 public:
  static constexpr VG_Type_Id kTypeId = Id;

  VG_Informational_Of() : VG_Informational({}) {}
  explicit VG_Informational_Of(VG_Stream_String text) : VG_Informational(std::move(text)) {}

  VG_Type_Id type_id() const override { return Id; }
};

using VG_Author = VG_Informational_Of<VG_Type_Id::Author>;
using VG_Comments = VG_Informational_Of<VG_Type_Id::Comments>;
using VG_Copyright = VG_Informational_Of<VG_Type_Id::Copyright>;
using VG_Creator = VG_Informational_Of<VG_Type_Id::Creator>;
using VG_Description = VG_Informational_Of<VG_Type_Id::Description>;
using VG_Keywords = VG_Informational_Of<VG_Type_Id::Keywords>;
using VG_Source_Filename = VG_Informational_Of<VG_Type_Id::Source_Filename>;
using VG_Subject = VG_Informational_Of<VG_Type_Id::Subject>;
using VG_Title = VG_Informational_Of<VG_Type_Id::Title>;

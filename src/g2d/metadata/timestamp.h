#pragma once

// The four times in a drawing's life. Processing one stores it in the drawing information of the
// current drawing state.

#include "g2d/model/object.h"
#include "g2d/values/stream_string.h"

// A number and two texts; the toolkit gives them no meaning.
class VG_Timestamp : public VG_Object {
 public:
  struct Value {
    int32_t time = 0;
    VG_Stream_String first_text;
    VG_Stream_String second_text;

    bool operator==(const Value&) const = default;
  };

  const Value& value() const { return value_; }
  // Texts in the long form have no bound of their own, and a reader may claim twice their room
  // while they grow.
  size_t read_claim() const final {
    return 2 * (value_.first_text.held_memory() + value_.second_text.held_memory());
  }

  VG_Result write_object(VG_Stream_File& file) final;
  VG_Result apply(VG_Stream_File& file) final;

 protected:
  explicit VG_Timestamp(Value value) : value_(std::move(value)) {}

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) final;

  Value value_;
};

template <VG_Type_Id Id>
class VG_Timestamp_Of final : public VG_Timestamp {
 public:
  static constexpr VG_Type_Id kTypeId = Id;

  VG_Timestamp_Of() : VG_Timestamp(Value{}) {}
  VG_Timestamp_Of(int32_t time, VG_Stream_String first_text, VG_Stream_String second_text)
      : VG_Timestamp({time, std::move(first_text), std::move(second_text)}) {}

  VG_Type_Id type_id() const override { return Id; }
};

using VG_Creation_Time = VG_Timestamp_Of<VG_Type_Id::Creation_Time>;
using VG_Modification_Time = VG_Timestamp_Of<VG_Type_Id::Modification_Time>;
using VG_Source_Creation_Time = VG_Timestamp_Of<VG_Type_Id::Source_Creation_Time>;
using VG_Source_Modification_Time = VG_Timestamp_Of<VG_Type_Id::Source_Modification_Time>;

#pragma once

#include <cstddef>

#include "g2d/model/object.h"

// A list that the stream file or a drawing state keeps. It never stands in a stream, so reading,
// skipping and processing it are Internal_Error; so is writing, unless its class says otherwise.
class VG_List_Object : public VG_Object {
 public:
  VG_Result process(VG_Stream_File&) final { return VG_Result::Internal_Error; }
  VG_Result write_object(VG_Stream_File& file) override;
  // What its entries, their texts and its index take, as a stream counts it.
  virtual size_t held_memory() const = 0;
  // The part of `held_memory` that the texts of the entries take. It does not grow in steps as the
  // list grows, and a reader keeps each text in no more room than a writer.
  virtual size_t text_memory() const { return 0; }
  // A reader claims no more for the list than it then holds of it.
  size_t read_claim() const override { return held_memory(); }

 private:
  VG_Reading read_operands(const VG_Opcode&, VG_Stream_File&) final;
};

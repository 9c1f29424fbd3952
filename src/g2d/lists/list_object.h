#pragma once

#include <cstddef>
#include <cstdint>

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
  // The most that `held_memory` may grow beyond what one more entry itself takes, when that entry
  // is added. A list that grows in steps that both sides take alike gives the next step; any other
  // may grow to twice the room of its entries and indexes.
  virtual size_t growth_memory() const { return held_memory() - text_memory(); }
  // A reader claims no more for the list than it then holds of it.
  size_t read_claim() const override { return held_memory(); }

  // The most that `held_memory`, with what it may grow by, may reach by an `add`; a list that a
  // client fills by its own calls, where no stream counts it, is given the bound of a stream. The
  // bound stays with the list: an assignment keeps it, and a copy has none.
  void bound_memory(size_t bytes) { bound_.bytes = bytes; }

 protected:
  // Out_Of_Memory when an entry that takes `entry` would bring the list beyond its bound.
  VG_Result check_room(size_t entry) const;

 private:
  struct Bound {
    Bound() = default;
    Bound(const Bound&) {}
    Bound& operator=(const Bound&) { return *this; }  // NOLINT(cert-oop54-cpp): keeps its own
    size_t bytes = SIZE_MAX;
  };

  VG_Reading read_operands(const VG_Opcode&, VG_Stream_File&) final;

  Bound bound_;
};

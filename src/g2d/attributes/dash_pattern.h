#pragma once

#include <cstdint>

#include "g2d/model/attribute.h"
#include "g2d/model/item_list.h"
#include "g2d/values/allocator.h"

// The dashes of lines: pairs of lengths, under a numeric id.
class VG_Dash_Pattern final : public VG_Attribute_Of<VG_Dash_Pattern, VG_Type_Id::Dash_Pattern> {
 public:
  static constexpr size_t kMaxValues = 32759;

  // The null pattern: id -1 and no values.
  VG_Dash_Pattern() = default;
  VG_Dash_Pattern(int32_t id, VG_Vector<int16_t> values) { set(id, std::move(values)); }

  int32_t id() const { return id_; }
  const VG_Vector<int16_t>& values() const { return values_; }
  // Throws Usage_Error, and changes nothing, for an odd number of values or too many.
  void set(int32_t id, VG_Vector<int16_t> values);
  bool equals(const VG_Dash_Pattern& other) const {
    return id_ == other.id_ && values_ == other.values_;
  }

  // A pattern that the file's list holds is written by its id alone.
  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file) override {
    return skip_ascii_form(opcode, file);
  }

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Result write_values(VG_Stream_File& file) const;

  int32_t id_ = -1;
  VG_Vector<int16_t> values_;
};

// The patterns that a client has declared known, which a writer then sends by their id. The
// toolkit adds none, and reading ignores them.
class VG_Dash_Pattern_List : public VG_Item_List<VG_Dash_Pattern> {
 public:
  // The newest pattern with that id, or else the null pattern.
  const VG_Dash_Pattern& find(int32_t id) const;
  VG_Result add(const VG_Dash_Pattern& pattern);
  void remove_all() { *this = VG_Dash_Pattern_List(); }
  // What the patterns and their values take.
  size_t held_memory() const;

 private:
  VG_Dash_Pattern null_pattern_;
  size_t value_memory_ = 0;  // Of the patterns' values.
};

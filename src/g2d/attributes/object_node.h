#pragma once

#include "g2d/lists/numbered_list.h"
#include "g2d/model/attribute.h"
#include "g2d/state/stream_mark.h"

// The node of the source model that the following drawables belong to. Its name travels only
// where the stream last gave its number another name, or none.
// An object that is written again and again sends differences in place of numbers. Below version
// 6.00 `write` succeeds and writes nothing.
class VG_Object_Node final : public VG_Attribute_Of<VG_Object_Node, VG_Type_Id::Object_Node> {
 public:
  explicit VG_Object_Node(int32_t number = 0, VG_Stream_String name = {})
      : name_(std::move(name)), number_(number) {}
  // With a serial number of `file`.
  explicit VG_Object_Node(VG_Stream_File& file, int32_t number = 0, VG_Stream_String name = {});
  VG_Object_Node(const VG_Object_Node&) = default;
  VG_Object_Node(VG_Object_Node&&) noexcept = default;
  // The target still knows which number it wrote last.
  VG_Object_Node& operator=(const VG_Object_Node& source);

  int32_t number() const { return number_; }
  // A name in the long form has no bound of its own, and a reader may claim twice its room while
  // it grows.
  size_t read_claim() const override { return 2 * name_.held_memory(); }
  const VG_Stream_String& name() const { return name_; }
  int32_t serial_number() const { return serial_number_; }
  bool equals(const VG_Object_Node& other) const {
    return serial_number_ == other.serial_number_ && number_ == other.number_ &&
           name_ == other.name_;
  }
  // As an entry of the file's list, whose nodes a group may take whole.
  bool same_entry(const VG_Object_Node& other) const { return equals(other); }

  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  VG_Result write_binary_number(VG_Stream_File& file) const;

  VG_Stream_String name_;
  int32_t number_;
  int32_t serial_number_ = -1;
  VG_Stream_Mark written_;
  int32_t last_written_number_ = -1;  // Counts only while `written_` is set.
};

class VG_Object_Node_List final
    : public VG_Numbered_List<VG_Object_Node, VG_Type_Id::Object_Node_List> {
 public:
  // While writing: the node that a reader of the stream has by now, when the writer knows it.
  std::optional<int32_t> readers_number;
};

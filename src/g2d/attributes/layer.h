#pragma once

#include "g2d/lists/numbered_list.h"
#include "g2d/model/attribute.h"

// The layer of the drawables that follow. Its name travels with a number only where the stream
// last gave that number another name, or none; a layer that is read from a bare number has no
// name, and stands for the name that the number came with last.
class VG_Layer final : public VG_Attribute_Of<VG_Layer, VG_Type_Id::Layer> {
 public:
  explicit VG_Layer(int32_t number = 0, VG_Stream_String name = {})
      : name_(std::move(name)), number_(number) {}

  int32_t number() const { return number_; }
  // A name in the long form has no bound of its own, and a reader may claim twice its room while
  // it grows.
  size_t read_claim() const override { return 2 * name_.held_memory(); }
  const VG_Stream_String& name() const { return name_; }
  // From the stream file for a layer that was read, else -1.
  int32_t serial_number() const { return serial_number_; }
  // For the client: the toolkit only copies it.
  uint8_t flag() const { return flag_; }
  void set_flag(uint8_t flag) { flag_ = flag; }
  bool equals(const VG_Layer& other) const {
    return number_ == other.number_ && serial_number_ == other.serial_number_ &&
           name_ == other.name_;
  }
  // As an entry of the file's layer list, where only the number, the name and the flag are read.
  bool same_entry(const VG_Layer& other) const {
    return number_ == other.number_ && flag_ == other.flag_ && name_ == other.name_;
  }

  VG_Result write_object(VG_Stream_File& file) override;
  VG_Result apply(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;

  VG_Stream_String name_;
  int32_t number_;
  int32_t serial_number_ = -1;
  uint8_t flag_ = 1;
};

class VG_Layer_List final : public VG_Numbered_List<VG_Layer, VG_Type_Id::Layer_List> {};

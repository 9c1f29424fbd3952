#include "g2d/model/object.h"

#include "g2d/io/stream_file.h"
#include "g2d/model/class_table.h"

VG_Object_Kind VG_Object::object_kind() const { return class_of(type_id()).kind; }

VG_Result VG_Object::read(const VG_Opcode& opcode, VG_Stream_File& file) {
  // What an object takes is counted from its first operand on; those nested in it count as its own.
  if (this == file.current_object() && !reading_.under_way()) {
    const VG_Result room = file.begin_object_reading();
    if (room != VG_Result::Success) return end_read(room);
  }
  return end_read(reading_.run([&] { return read_operands(opcode, file); }));
}

VG_Result VG_Object::end_read(VG_Result result) {
  read_to_end_ = result == VG_Result::Success;
  return result;
}

VG_Reading VG_Object::read_nested(VG_Stream_File& file) {
  VG_Opcode opcode;
  VG_READ(opcode.read(file));
  reading_.abandon();  // One that was cut short had the opcode of an earlier call.
  VG_READ(read(opcode, file));
  co_return VG_Result::Success;
}

VG_Result VG_Object::write(VG_Stream_File& file) {
  // One written as a part of another is counted with it.
  const bool part = file.writing_part();
  if (!part) VG_TRY(file.check_reader_takes(*this));
  const VG_Result result = file.write_one_object([&] { return write_object(file); });
  if (result == VG_Result::Success && !part) file.note_written(*this);
  return result;
}

VG_Result VG_Object::skip(const VG_Opcode& opcode, VG_Stream_File& file) {
  return read(opcode, file);
}

VG_Result VG_Object::skip_ascii_form(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) return VG_Result::Opcode_Not_Valid;
  // A read that was begun may stand inside a quoted text, where no scan can start.
  return reading_.under_way() ? read(opcode, file) : opcode.skip_past_matching_paren(file);
}

VG_Result VG_Object::skip_ascii_or_read(const VG_Opcode& opcode, VG_Stream_File& file) {
  return opcode.is_ascii() ? skip_ascii_form(opcode, file) : read(opcode, file);
}

VG_Result VG_Object::process(VG_Stream_File& file) {
  file.note_processed(*this);
  return file.action(type_id())(*this, file);
}

VG_Result VG_Object::apply(VG_Stream_File&) { return VG_Result::Success; }

#pragma once

#include "g2d/io/reading.h"
#include "g2d/model/type_id.h"

class VG_Opcode;
class VG_Stream_File;

enum VG_Object_Kind {
  Unknown_Kind = 0,
  Attribute_Kind = 1,
  Drawable_Kind = 2,
  Definition_Kind = 3,
  Compression_Kind = 4,
  Structure_Kind = 6,
  Option_Kind = 7,
  Informational_Kind = 8,
};

// A unit of a G2D stream. A class supplies its id, `read_operands` and `write_object`; its kind,
// its opcodes and its action slot stand in the class table.
class VG_Object {
 public:
  virtual ~VG_Object() = default;

  virtual VG_Type_Id type_id() const = 0;
  virtual VG_Object_Kind object_kind() const;

  // Reads what follows `opcode`, up to the end of the object. After Waiting_For_Data repeat the
  // call with the same two objects. A form that the class lacks gives Opcode_Not_Valid.
  VG_Result read(const VG_Opcode& opcode, VG_Stream_File& file);
  // For an owner: reads the next opcode, whatever it is, and this object after it.
  VG_Reading read_nested(VG_Stream_File& file);
  // A read has run to the end of the object; it has also understood what it read.
  bool read_to_end() const { return read_to_end_; }
  bool materialized() const { return read_to_end_ && understood(); }

  // Leaves the stream at the next object. By default it reads.
  virtual VG_Result skip(const VG_Opcode& opcode, VG_Stream_File& file);

  // Runs the stream file's action for the class.
  virtual VG_Result process(VG_Stream_File& file);
  // The class's default action. Unless overridden it does nothing.
  virtual VG_Result apply(VG_Stream_File& file);

  // Writes the opcode and the operands, after whatever has to precede them. A failure after part of
  // the object is out leaves the stream incomplete: the file keeps it, and `close` answers it.
  VG_Result write(VG_Stream_File& file);

  // At least what a reader claims for the values of this object while it reads it, leaving out
  // the few kilobytes that an object of bounded size takes. The writer refuses before the first
  // byte an object that a reader at the default bound would not take (VG_Stream_Memory).
  virtual size_t read_claim() const { return 0; }

 protected:
  VG_Object() = default;
  VG_Object(const VG_Object&) = default;
  VG_Object& operator=(const VG_Object&) = default;

  virtual VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) = 0;
  // What `write` does for the class.
  virtual VG_Result write_object(VG_Stream_File& file) = 0;
  // False after a read that succeeded by passing over the object: it is not materialized then.
  virtual bool understood() const { return true; }

  // Runs another sequence than `read_operands`, as a call to be repeated after Waiting_For_Data.
  template <class Begin>
  VG_Result resume_or_begin(Begin begin) {
    return reading_.run(begin);
  }

  // A `skip` for the classes that have only an extended ASCII form.
  VG_Result skip_ascii_form(const VG_Opcode& opcode, VG_Stream_File& file);
  // A `skip` that passes over the extended ASCII form and reads any other.
  VG_Result skip_ascii_or_read(const VG_Opcode& opcode, VG_Stream_File& file);
  // Records in `materialized` how a read ended, and returns `result`.
  VG_Result end_read(VG_Result result);
  bool read_under_way() const { return reading_.under_way(); }

 private:
  VG_Resumable reading_;
  bool read_to_end_ = false;
};

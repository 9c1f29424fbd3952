#pragma once

#include "g2d/model/object.h"
#include "g2d/values/stream_string.h"

// Describes data that belongs to the drawing but lies elsewhere. Every setter draws a new change
// number from the file.
class VG_Embed final : public VG_Object {
 public:
  const VG_Stream_String& mime_main_type() const { return main_type_; }
  const VG_Stream_String& mime_subtype() const { return subtype_; }
  const VG_Stream_String& mime_options() const { return options_; }
  const VG_Stream_String& description() const { return description_; }
  const VG_Stream_String& file_name() const { return file_name_; }
  const VG_Stream_String& url() const { return url_; }
  // Texts in the long form have no bound of their own, and a reader may claim twice their room
  // while they grow.
  size_t read_claim() const override {
    return 2 * (main_type_.held_memory() + subtype_.held_memory() + options_.held_memory() +
                description_.held_memory() + file_name_.held_memory() + url_.held_memory());
  }
  int32_t change_number() const { return change_number_; }

  // "main/sub;options". A part whose separator is missing is empty; so are all for a null text.
  void set_mime_type(const char* text, VG_Stream_File& file);
  void set_mime_main_type(const char* text, VG_Stream_File& file) { set(main_type_, text, file); }
  void set_mime_subtype(const char* text, VG_Stream_File& file) { set(subtype_, text, file); }
  void set_mime_options(const char* text, VG_Stream_File& file) { set(options_, text, file); }
  void set_description(const VG_Stream_String& text, VG_Stream_File& file) {
    set(description_, text, file);
  }
  void set_file_name(const VG_Stream_String& text, VG_Stream_File& file) {
    set(file_name_, text, file);
  }
  void set_url(const VG_Stream_String& text, VG_Stream_File& file) { set(url_, text, file); }

  VG_Type_Id type_id() const override { return VG_Type_Id::Embed; }
  VG_Result write_object(VG_Stream_File& file) override;

 private:
  VG_Reading read_operands(const VG_Opcode& opcode, VG_Stream_File& file) override;
  void set(VG_Stream_String& member, const VG_Stream_String& text, VG_Stream_File& file);

  VG_Stream_String main_type_;
  VG_Stream_String subtype_;
  VG_Stream_String options_;
  VG_Stream_String description_;
  VG_Stream_String file_name_;
  VG_Stream_String url_;
  int32_t change_number_ = 0;
};

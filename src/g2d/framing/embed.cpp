/*
 * Keeps the texts that describe embedded data and writes and reads them as one ASCII object. The
 * three parts of the MIME type are stored apart, joined for writing and split again on reading.
 */
#include "g2d/framing/embed.h"

#include "g2d/io/stream_file.h"
#include "g2d/state/code_page_sync.h"

void VG_Embed::set(VG_Stream_String& member, const VG_Stream_String& text, VG_Stream_File& file) {
  member = text;
  change_number_ = file.next_serial_number();
}

void VG_Embed::set_mime_type(const char* text, VG_Stream_File& file) {
  std::string parts = text ? text : "";
  // Cuts the text at the separator, and gives what follows it.
  const auto cut_at = [&parts](char separator) -> const char* {
    const size_t place = parts.find(separator);
    if (place == std::string::npos) return nullptr;
    // A null byte ends the part before it, so one buffer holds all parts: "image/png;q=1" becomes
    // "image", "png" and "q=1".
    parts[place] = '\0';
    return parts.c_str() + place + 1;
  };
  const char* subtype = cut_at('/');
  const char* options = cut_at(';');
  // These are plain assignments, because the set call below draws one change number for all three
  // parts.
  subtype_ = subtype;
  options_ = options;
  set(main_type_, parts.c_str(), file);
}

VG_Result VG_Embed::write_object(VG_Stream_File& file) {
  std::string mime_type(main_type_.ascii_view());
  mime_type.append("/").append(subtype_.ascii_view()).append(";").append(options_.ascii_view());
  // Parts that fit one by one may be too long once joined. All lengths are checked before the
  // prologue, so a refusal writes nothing.
  VG_TRY(VG_Stream_String::check_length(mime_type));
  for (const VG_Stream_String* text : {&description_, &file_name_, &url_}) {
    VG_TRY(text->check_length(file));
  }
  VG_TRY(file.write_prologue());
  VG_TRY(sync_code_page_for(file, main_type_, subtype_, options_, description_, file_name_, url_));
  VG_TRY(file.write_line("(Embed ", VG_Quoted{mime_type}));
  for (const VG_Stream_String* text : {&description_, &file_name_, &url_}) {
    VG_TRY(file.write_text(' '));
    // An empty text still needs its quotes, since the reader tells the three texts apart by their
    // order alone.
    VG_TRY(text->is_empty() ? file.write_text("''") : text->write(file, true));
  }
  return file.write_text(url_.is_empty() ? ")" : " )");
}

VG_Reading VG_Embed::read_operands(const VG_Opcode& opcode, VG_Stream_File& file) {
  if (!opcode.is_ascii()) co_return VG_Result::Opcode_Not_Valid;
  VG_Stream_String mime_type;
  VG_READ(mime_type.read(file));
  set_mime_type(mime_type.ascii(), file);
  VG_READ(description_.read(file));
  VG_READ(file_name_.read(file));
  VG_READ(url_.read(file));
  VG_READ(opcode.read_end(file));
  co_return VG_Result::Success;
}

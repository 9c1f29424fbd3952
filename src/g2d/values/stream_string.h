#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "g2d/io/reading.h"
#include "g2d/values/allocator.h"

class VG_Byte_Reader;
class VG_Byte_Writer;

template <class Unit>
using VG_Characters = std::basic_string<Unit, std::char_traits<Unit>, VG_Allocator<Unit>>;

// The text value of the toolkit: 8-bit characters or 16-bit units.
//
// The form takes part in comparisons. An emptied string (No_Text) differs from a
// default-constructed one (Ascii), and a Wide string never equals an Ascii one. Whatever
// allocates throws Out_Of_Memory when it cannot.
class VG_Stream_String {
 public:
  enum Form { No_Text = 0, Ascii = 1, Wide = 2 };

  static const VG_Stream_String empty_string;

  VG_Stream_String() = default;
  VG_Stream_String(const char* text);
  VG_Stream_String(const char16_t* text);
  explicit VG_Stream_String(std::string_view text);

  // Both copy exactly `length` characters; no text gives the form No_Text. `set_wide` gives the
  // form Wide only when a unit is above 127.
  void set_ascii(int32_t length, const char* text);
  void set_wide(int32_t length, const char16_t* text);

  Form form() const { return form_; }
  int32_t length() const;
  bool is_empty() const { return length() == 0; }
  // The room that its characters take, in both forms.
  size_t held_memory() const { return ascii_.capacity() + wide_.capacity() * sizeof(char16_t); }

  // Zero-terminated and valid until the string changes. Null for an empty string; `ascii` is also
  // null for the form Wide.
  const char* ascii() const;
  const char16_t* wide() const;
  // The same as views, empty in place of null.
  std::string_view ascii_view() const { return ascii_; }
  std::u16string_view wide_view() const;

  // Usage_Error for a text that is longer than `read` accepts in the form that `write` gives it
  // with the binary switch so. An object checks its texts so before its first byte.
  VG_Result check_length(bool binary) const;
  VG_Result check_length(const VG_Byte_Writer& file) const;
  // The same for an 8-bit text that is written as a quoted or bare text.
  static VG_Result check_length(std::string_view text);
  // Usage_Error, and nothing written, for a text that `check_length` refuses.
  VG_Result write(VG_Byte_Writer& file, bool force_quotes = false) const;
  // Resumable. The string changes only when the read succeeds.
  VG_Result read(VG_Byte_Reader& file);

  bool equals(const VG_Stream_String& other, bool match_case = true) const;
  bool equals_ignore_case(const char* text) const;
  bool operator==(const VG_Stream_String& other) const { return equals(other); }

 private:
  VG_Reading read_any_form(VG_Byte_Reader& file);
  void assign(Form form, VG_Characters<char> ascii, VG_Characters<char16_t> wide);

  Form form_ = Ascii;
  VG_Characters<char> ascii_;
  mutable VG_Characters<char16_t> wide_;  // For the form Ascii: filled when it is first asked for.
  VG_Resumable reading_;
};

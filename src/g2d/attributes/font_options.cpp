/*
 * Converts the values of font options between memory and their ASCII and binary forms. Codes go
 * through keyword tables, and style flags through one table that serves both forms in both
 * directions. Height and rotation also pass through the file's transform while its switch is on.
 * The code format is a template whose bodies live here, so it is instantiated here for its three
 * codes.
 */
#include "g2d/attributes/font_options.h"

#include <cmath>
#include <cstdlib>

#include "g2d/io/stream_file.h"
#include "g2d/options/keywords.h"

namespace {

constexpr VG_Keyword kCharsets[] = {
    {0, "ANSI"},         {1, "DEFAULT"},       {2, "SYMBOL"},       {77, "MAC"},
    {87, "UNICODE"},     {128, "SHIFTJIS"},    {129, "HANGEUL"},    {130, "JOHAB"},
    {134, "GB2312"},     {136, "CHINESEBIG5"}, {161, "GREEK"},      {162, "TURKISH"},
    {163, "VIETNAMESE"}, {177, "HEBREW"},      {178, "ARABIC"},     {186, "BALTIC"},
    {204, "RUSSIAN"},    {222, "THAI"},        {238, "EASTEUROPE"}, {255, "OEM"},
};
constexpr VG_Keyword kPitches[] = {{0, "default"}, {1, "fixed"}, {2, "variable"}};
constexpr VG_Keyword kFamilies[] = {{0, "unknown"}, {16, "roman"},  {32, "swiss"},
                                    {48, "modern"}, {64, "script"}, {80, "decorative"}};
constexpr size_t kMaxCodeLength = 80;

// Whatever is neither Charset nor Pitch gets the family words, so a further code would need its
// own line here.
constexpr VG_Vocabulary words_of(VG_Font_Code code) {
  if (code == VG_Font_Code::Charset) return kCharsets;
  if (code == VG_Font_Code::Pitch) return kPitches;
  return kFamilies;
}

struct Style_Flag {
  std::string_view word;
  uint8_t bit;
  bool VG_Font_Style::*flag;
};

// Readers and writers loop over these rows, so a new flag needs just a row with a bit of its own.
constexpr Style_Flag kStyleFlags[] = {
    {"bold", 0x1, &VG_Font_Style::bold},
    {"italic", 0x2, &VG_Font_Style::italic},
    {"underlined", 0x4, &VG_Font_Style::underlined},
};

// Unknown words and nested groups are passed over.
VG_Reading read_style_words(VG_Stream_File& file, VG_Font_Style& style) {
  // Starts from no flags, so the words replace the earlier style instead of adding to it.
  style = {};
  for (VG_Opcode item;;) {
    VG_READ(item.read(file, true));
    if (item.type() == VG_Opcode_Type::End_Of_Options) co_return VG_Result::Success;
    if (item.is_binary()) co_return VG_Result::Corrupt_Data;
    // Or-ing keeps what earlier words have set: "bold" and then "italic" leaves both true, and a
    // repeated word changes nothing.
    for (const Style_Flag& row : kStyleFlags) style.*row.flag |= item.token() == row.word;
    VG_READ(item.read_end(file));
  }
}

VG_Reading read_style_byte(VG_Stream_File& file, VG_Font_Style& style) {
  uint8_t bits = 0;
  VG_READ(file.read_binary(bits));
  // Bits without a row are ignored: 0x0A sets italic through 0x2 and drops 0x8.
  for (const Style_Flag& row : kStyleFlags) style.*row.flag = (bits & row.bit) != 0;
  co_return VG_Result::Success;
}

// The factor 1.0 leaves heights as they are while the transform is switched off.
double height_scale(VG_Stream_File& file) {
  return file.transform_switch() ? file.transform().scale_y : 1.0;
}

}  // namespace

VG_Reading VG_Font_Name_Format::read(VG_Stream_File& file, VG_Option_Form, Value& value) {
  VG_READ(value.read(file));
  co_return VG_Result::Success;
}

VG_Result VG_Font_Name_Format::write(VG_Stream_File& file, VG_Option_Form form,
                                     const Value& value) {
  return form == VG_Option_Form::Ascii ? file.write_text(' ', value) : value.write(file, true);
}

template <VG_Font_Code Code>
VG_Reading VG_Font_Code_Format<Code>::read(VG_Stream_File& file, VG_Option_Form form,
                                           Value& value) {
  if (form == VG_Option_Form::Binary) {
    VG_READ(file.read_binary(value));
    co_return VG_Result::Success;
  }
  std::string word;
  VG_READ(file.read_quoted_string(word, kMaxCodeLength));
  const auto keyword = keyword_value(words_of(Code), word);
  // A word that is not in the table is parsed as a decimal number: "200" gives 200, and a word
  // without leading digits gives 0.
  const long number = keyword ? *keyword : std::strtol(word.c_str(), nullptr, 10);
  // Checked before the cast, which would otherwise turn 256 into 0.
  if (number < 0 || number > UINT8_MAX) co_return VG_Result::Corrupt_Data;
  value = static_cast<uint8_t>(number);
  co_return VG_Result::Success;
}

template <VG_Font_Code Code>
VG_Result VG_Font_Code_Format<Code>::write(VG_Stream_File& file, VG_Option_Form form, Value value) {
  if (form == VG_Option_Form::Binary) return file.write_byte(value);
  if (const auto word = keyword_for(words_of(Code), value)) return file.write_text(' ', *word);
  if (Code != VG_Font_Code::Charset) return VG_Result::Internal_Error;
  return file.write_text(' ', int32_t{value});
}

template struct VG_Font_Code_Format<VG_Font_Code::Charset>;
template struct VG_Font_Code_Format<VG_Font_Code::Pitch>;
template struct VG_Font_Code_Format<VG_Font_Code::Family>;

// Not a coroutine itself: it hands the reading of the chosen helper on to the caller.
VG_Reading VG_Font_Style_Format::read(VG_Stream_File& file, VG_Option_Form form, Value& value) {
  return form == VG_Option_Form::Ascii ? read_style_words(file, value)
                                       : read_style_byte(file, value);
}

// In the ASCII form words go out as the loop meets them, while the binary form waits for the full
// byte. Bold with underlined gives two words or the byte 0x5; no flags give no words or the byte
// 0.
VG_Result VG_Font_Style_Format::write(VG_Stream_File& file, VG_Option_Form form, Value value) {
  uint8_t bits = 0;
  for (const Style_Flag& row : kStyleFlags) {
    if (!(value.*row.flag)) continue;
    bits |= row.bit;
    if (form == VG_Option_Form::Ascii) VG_TRY(file.write_text(' ', row.word));
  }
  return form == VG_Option_Form::Binary ? file.write_byte(bits) : VG_Result();
}

VG_Reading VG_Font_Height_Format::read(VG_Stream_File& file, VG_Option_Form form, Value& value) {
  VG_READ(VG_Number_Format<int32_t>::read(file, form, value));
  // With a y scale of 2, a height of 500 in the stream is held as 1000.
  value = clamp_to_int32(value * height_scale(file));
  co_return VG_Result::Success;
}

VG_Result VG_Font_Height_Format::write(VG_Stream_File& file, VG_Option_Form form, Value value) {
  // The product is a double, so the sign is dropped before the value is narrowed, and the lowest
  // int32_t cannot overflow in abs(). A height of 500 at a y scale of -2 goes out as 1000.
  const int32_t height = clamp_to_int32(std::abs(value * height_scale(file)));
  return VG_Number_Format<int32_t>::write(file, form, height);
}

VG_Result VG_Font_Rotation_Format::write(VG_Stream_File& file, VG_Option_Form form, Value value) {
  // The parameter is a copy, so the option itself keeps its untransformed angle.
  if (file.transform_switch()) value = transform_angle(value, file.transform());
  return VG_Number_Format::write(file, form, value);
}

/*
 * Builds the preset text once, on first use, and hands out views of it: opcode names, a colour
 * map, a sample padded with digits, then a colour map opcode with both tables.
 */
#include "g2d/compress/history_text.h"

#include <string>

#include "g2d/attributes/color_tables.h"
#include "g2d/values/rgba.h"

namespace {

using namespace std::string_view_literals;

constexpr auto kNames = "(DashPattern (LineStyle (Copyright (Keywords (Viewport (CodePage "sv;
// The sv suffix keeps the zero bytes: eight bytes in all, where a plain C string would end at the
// first zero.
constexpr auto kColorMapHead = "{\x04\x04\0\0\x01\0\0"sv;
constexpr auto kSampleBeginning =
    "(NamedView (Author (Background (Bezier (Bounds (Clip (Color (ColorMap (Comment (Created "
    "(Creator (Description (DrawingInfo )(Embed "sv;
constexpr size_t kSampleSize = 10370;
constexpr size_t kZlibDictionarySize = 11476;

void append_colors(std::string& text, std::span<const uint32_t> table) {
  for (uint32_t argb : table) {
    const VG_RGBA32 color = VG_RGBA32::from_argb(argb);
    text += text_of(std::array{color.red, color.green, color.blue, color.alpha});
  }
}

std::string generate() {
  std::string sample(kSampleBeginning);
  while (sample.size() < kSampleSize) sample += "0123456789 ";
  // The loop adds eleven characters at a time and may overshoot by up to ten, which this cuts off.
  sample.resize(kSampleSize);

  std::string text(kNames);
  text += kColorMapHead;
  append_colors(text, kDefaultColorTable);
  text += sample;
  text += kColorMapHead;
  append_colors(text, kDefaultColorTable);
  append_colors(text, kLegacyColorTable);
  return text;
}

}  // namespace

VG_Bytes VG_History_Text::whole() {
  static const std::string text = generate();
  return bytes_of(text);
}

VG_Bytes VG_History_Text::without_names() { return whole().subspan(kNames.size()); }

VG_Bytes VG_History_Text::zlib_dictionary() { return whole().first(kZlibDictionarySize); }

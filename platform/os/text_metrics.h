#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How much room a text takes. Fonts belong to the window system, so whoever has one installs the
// measurer; without it no measures are available.
namespace os {

struct FontFace {
  std::u16string name;
  bool bold = false;
  bool italic = false;
  bool underlined = false;
  uint8_t charset = 0;
  // Bits 0-1: 1 fixed, 2 variable. Bits 4-6: 1 roman, 2 swiss, 3 modern, 4 script, 5 decorative.
  uint8_t pitchAndFamily = 0;

  bool operator==(const FontFace&) const = default;
};

// The extent of one line of text set at `emSize`, which is above 0: the font's own design size,
// or 1000 for a font without outlines.
struct TextExtent {
  int32_t width = 0;
  int32_t height = 0;
  int32_t emSize = 1000;
};

// Called once for each text, so it should keep what it has found out about a face.
using TextMeasurer = std::function<std::optional<TextExtent>(const FontFace&, std::u16string_view)>;

std::optional<TextExtent> measureText(const FontFace& face, std::u16string_view text);

// Installs a measurer for its own lifetime.
class ScopedTextMeasurer {
 public:
  explicit ScopedTextMeasurer(TextMeasurer measurer);
  ScopedTextMeasurer(const ScopedTextMeasurer&) = delete;
  ScopedTextMeasurer& operator=(const ScopedTextMeasurer&) = delete;
  ~ScopedTextMeasurer();

 private:
  TextMeasurer previous_;
};

}  // namespace os

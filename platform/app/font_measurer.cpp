/*
 * Builds a Qt font from a face description and measures text with it at a size where one pixel is
 * one design unit. The metrics of each face are kept in a short list, so a face that comes again
 * skips building the font.
 */
#include "app/font_measurer.h"

#include <QRawFont>

#include <algorithm>
#include <limits>

#include "ui/controls.h"

namespace app {
namespace {

constexpr size_t kMostFaces = 64;

QFont fontOf(const os::FontFace& face) {
  constexpr QFont::StyleHint kFamilies[] = {QFont::AnyStyle,   QFont::Serif,   QFont::SansSerif,
                                            QFont::TypeWriter, QFont::Cursive, QFont::Decorative};
  constexpr unsigned kPitchMask = 0x3;
  constexpr unsigned kFixedPitch = 1;

  QFont font(ui::toQString(face.name));
  font.setBold(face.bold);
  font.setItalic(face.italic);
  font.setUnderline(face.underlined);
  font.setFixedPitch((face.pitchAndFamily & kPitchMask) == kFixedPitch);
  // The family sits above the low four bits and the pitch in the lowest two: 0x31 gives family 3,
  // TypeWriter, and fixed pitch. A family past the table leaves the style hint unset.
  const unsigned family = face.pitchAndFamily >> 4;
  if (family < std::size(kFamilies)) font.setStyleHint(kFamilies[family]);
  return font;
}

// Caps the length first, because converting a double too large for the integer type is undefined.
int32_t toUnits(double length) {
  return static_cast<int32_t>(std::min<double>(length, std::numeric_limits<int>::max()));
}

}  // namespace

const FontMeasurer::MeasuredFace& FontMeasurer::measured(const os::FontFace& face) {
  for (const MeasuredFace& known : faces_) {
    if (known.face == face) return known;
  }
  // Emptying the list, like growing it, ends earlier references into it, so a result of measured()
  // is good only until the next call.
  if (faces_.size() == kMostFaces) faces_.clear();

  QFont font = fontOf(face);
  const int designSize = static_cast<int>(QRawFont::fromFont(font).unitsPerEm());
  // An invalid raw font reports 0 units per em; the default em size then stands in, as a pixel
  // size must be positive.
  const int emSize = designSize > 0 ? designSize : os::TextExtent{}.emSize;
  font.setPixelSize(emSize);
  faces_.push_back({face, QFontMetricsF(font), emSize});
  return faces_.back();
}

std::optional<os::TextExtent> FontMeasurer::operator()(const os::FontFace& face,
                                                       std::u16string_view text) {
  const MeasuredFace& font = measured(face);
  return os::TextExtent{toUnits(font.metrics.horizontalAdvance(ui::toQString(text))),
                        toUnits(font.metrics.height()), font.emSize};
}

}  // namespace app

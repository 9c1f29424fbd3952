#pragma once

#include <QFontMetricsF>

#include <vector>

#include "os/text_metrics.h"

namespace app {

// Measures texts with the fonts of the window system.
class FontMeasurer {
 public:
  std::optional<os::TextExtent> operator()(const os::FontFace& face, std::u16string_view text);

 private:
  struct MeasuredFace {
    os::FontFace face;
    QFontMetricsF metrics;
    int emSize;
  };

  const MeasuredFace& measured(const os::FontFace& face);

  std::vector<MeasuredFace> faces_;
};

}  // namespace app

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"

namespace host {

// What the drawing area shows. Every point is in display coordinates, y upwards.
struct Scene {
  using Outline = std::array<MxGePoint2d, 4>;

  struct Frame {
    Outline outline;
    std::u16string label;
  };

  std::u16string drawingName;
  std::u16string layoutName;

  // The part that must be visible.
  MxGePoint2d viewCentre;
  double viewWidth = 0;
  double viewHeight = 0;

  Outline paper;
  bool drawingVisible = true;
  // An overlay shows the package's sheet in place of, or over, the drawing.
  bool packageGraphicsVisible = false;
  // The saved views of the markups that are shown.
  std::vector<Frame> frames;
};

// The active layout of the current document; nothing when no document is open.
std::optional<Scene> currentScene();

}  // namespace host

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace ui {

// Draws the outermost pixels of `rect`. It fills rather than strokes, so the edge covers whole
// pixels at every scale factor.
void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight);

inline void drawFrame(QPainter& painter, const QRect& rect, const QColor& color) {
  drawEdge(painter, rect, color, color);
}

// Draws every other one of the outermost pixels of `rect`.
void drawFocusFrame(QPainter& painter, const QRect& rect);

}  // namespace ui

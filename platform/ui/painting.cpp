#include "ui/painting.h"

#include <QPainter>

namespace ui {

void drawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight) {
  if (rect.isEmpty()) return;
  painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
  painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
  painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
  painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
}

void drawFocusFrame(QPainter& painter, const QRect& rect) {
  const auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0) painter.fillRect(x, y, 1, 1, Qt::black);
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    dot(x, rect.top());
    dot(x, rect.bottom());
  }
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    dot(rect.left(), y);
    dot(rect.right(), y);
  }
}

}  // namespace ui

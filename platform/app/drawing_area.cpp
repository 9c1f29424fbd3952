/*
 * Paints a host::Scene as a sketch: the paper, the labelled outlines of the frames on it, and a
 * legend in the lower right corner. setScene() stores the scene and requests a repaint;
 * paintEvent() then draws from back to front. The painting helpers and toPixels() read `scene_`
 * without a test, so they may run only after paintEvent() has found one.
 */
#include "app/drawing_area.h"

#include <QPainter>

#include <algorithm>

#include "os/path.h"
#include "os/shown_text.h"
#include "ui/controls.h"

namespace app {
namespace {

constexpr QColor kBackground(0x4A, 0x50, 0x58);
constexpr QColor kLegendBackground(0x2B, 0x2F, 0x35);
constexpr QColor kDrawingPaper(0xFF, 0xFF, 0xFF);
constexpr QColor kPackagePaper(0xFF, 0xF6, 0xDC);
constexpr QColor kRedline(0xD0, 0x20, 0x20);

// The view takes this much of the area, so that a frame at its very edge can still be seen.
constexpr double kViewShare = 0.8;
// Far outside any screen, yet within what the painter computes with.
constexpr double kFarthestPixel = 1e6;
constexpr int kPadding = 5;

// std::clamp() would return a NaN unchanged, because every comparison with it is false, so NaN is
// caught first and becomes 0. Infinities end at the nearer limit.
double limited(double pixel) {
  return std::isnan(pixel) ? 0 : std::clamp(pixel, -kFarthestPixel, kFarthestPixel);
}

QSize tagSize(const QPainter& painter, const QString& text) {
  return painter.fontMetrics().size(Qt::TextSingleLine, text) + QSize(2 * kPadding, kPadding);
}

void paintTag(QPainter& painter, const QRect& tag, const QString& text, const QColor& color) {
  painter.fillRect(tag, color);
  painter.setPen(Qt::white);
  painter.drawText(tag, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace

void DrawingArea::setScene(std::optional<host::Scene> scene) {
  scene_ = std::move(scene);
  update();
}

QPolygonF DrawingArea::toPixels(const host::Scene::Outline& outline) const {
  // The smaller ratio lets the whole view fit in both directions. In an area of 1000 by 500
  // pixels, a view of 100 by 100 units gets 0.8 * min(10, 5) = 4 pixels per unit.
  const double scale =
      kViewShare * std::min(width() / scene_->viewWidth, height() / scene_->viewHeight);
  QPolygonF pixels;
  for (const MxGePoint2d& point : outline) {
    // The view's centre falls on the middle of the area. Pixel rows count downwards while y grows
    // upwards, hence the minus for y: at 4 pixels per unit and a height of 500, a point 10 units
    // above the centre lands at 250 - 40 = 210.
    pixels << QPointF(limited(width() / 2.0 + (point.x - scene_->viewCentre.x) * scale),
                      limited(height() / 2.0 - (point.y - scene_->viewCentre.y) * scale));
  }
  return pixels;
}

void DrawingArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  if (!scene_) {
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, "No drawing is open.");
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  paintPaper(painter);
  for (const auto& frame : scene_->frames) paintFrame(painter, frame);
  paintLegend(painter);
}

void DrawingArea::paintPaper(QPainter& painter) const {
  painter.setPen(QPen(Qt::lightGray, 1));
  // The package's sheet wins when both are visible, as in paintLegend(). When neither is, the new
  // painter's empty brush stays and only the outline is drawn.
  if (scene_->packageGraphicsVisible) {
    painter.setBrush(kPackagePaper);
  } else if (scene_->drawingVisible) {
    painter.setBrush(kDrawingPaper);
  }
  painter.drawPolygon(toPixels(scene_->paper));
}

void DrawingArea::paintFrame(QPainter& painter, const host::Scene::Frame& frame) const {
  const QPolygonF outline = toPixels(frame.outline);
  painter.setPen(QPen(kRedline, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(outline);

  const QString label = fontMetrics().elidedText(ui::toQString(os::shownText(frame.label)),
                                                 Qt::ElideRight, width() / 2);
  QRect tag(QPoint(), tagSize(painter, label));
  // The tag stands on the top left corner of the frame's bounding box, one pixel further left to
  // meet the outer edge of the two-pixel pen.
  tag.moveBottomLeft(outline.boundingRect().topLeft().toPoint() - QPoint(1, 0));
  paintTag(painter, tag, label, kRedline);
}

void DrawingArea::paintLegend(QPainter& painter) const {
  const char* shown = scene_->packageGraphicsVisible ? "the package's sheet"
                      : scene_->drawingVisible       ? "the drawing"
                                                     : "no graphics";
  const QString text = ui::toQString(os::shownText(os::systemFileNameOf(scene_->drawingName))) +
                       "  ·  " + ui::toQString(os::shownText(scene_->layoutName)) +
                       "  ·  showing " + shown;
  QRect tag(QPoint(), tagSize(painter, text));
  tag.moveBottomRight(rect().bottomRight());
  paintTag(painter, tag, text, kLegendBackground);
}

}  // namespace app

/*
 * Renders pictures made of polygons, polylines and ellipses, scaled to a target rectangle, and
 * turns them into icons by drawing them into pixmaps of several sizes.
 */
#include "ui/picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace ui {
namespace {

constexpr int kLargestIconScale = 4;

QColor colorOf(host::Argb paint, bool disabled) {
  // Ink stands for the desktop's button text colour, looked up at drawing time; an icon keeps the
  // colour it was made with.
  const QColor color = paint == host::kInk ? QGuiApplication::palette().color(QPalette::ButtonText)
                                           : QColor::fromRgba(paint);
  if (!disabled) return color;
  constexpr int kDarkestGrey = 150;
  // Squeezes brightness into 150 to 240: black gives 150, 128 gives 195 and white 240. Alpha is
  // kept.
  const int grey = kDarkestGrey + qGray(color.rgb()) * (240 - kDarkestGrey) / 255;
  return {grey, grey, grey, color.alpha()};
}

void drawShape(QPainter& painter, const host::PictureShape& shape, bool disabled) {
  QPolygonF points;
  for (const auto& [x, y] : shape.points) points.append({x, y});
  painter.setBrush(colorOf(shape.fill, disabled));
  painter.setPen(QPen(colorOf(shape.stroke, disabled), shape.strokeWidth, Qt::SolidLine,
                      Qt::RoundCap, Qt::RoundJoin));
  switch (shape.kind) {
    case host::PictureShape::Kind::Polygon:
      return painter.drawPolygon(points);
    case host::PictureShape::Kind::Polyline:
      return painter.drawPolyline(points);
    case host::PictureShape::Kind::Ellipse:
      // An ellipse's points serve only to span its bounding box.
      return painter.drawEllipse(points.boundingRect());
  }
}

}  // namespace

void drawPicture(QPainter& painter, const host::Picture& picture, const QRect& target,
                 bool disabled) {
  // Also keeps the scale below from dividing by zero.
  if (picture.width <= 0 || picture.height <= 0 || target.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(target.topLeft());
  painter.scale(qreal(target.width()) / picture.width, qreal(target.height()) / picture.height);
  for (const host::PictureShape& shape : picture.shapes) drawShape(painter, shape, disabled);
  painter.restore();
}

QIcon makeIcon(const host::Picture* picture) {
  QIcon icon;
  // A picture 16 wide yields pixmaps of 16, 32, 48 and 64; for null the loop never starts.
  for (int scale = 1; picture && scale <= kLargestIconScale; ++scale) {
    QPixmap pixmap(picture->width * scale, picture->height * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawPicture(painter, *picture, pixmap.rect());
    painter.end();
    icon.addPixmap(pixmap);
    // Without its own pixmap, the selected state could be tinted by the style.
    icon.addPixmap(pixmap, QIcon::Selected);
  }
  return icon;
}

}  // namespace ui

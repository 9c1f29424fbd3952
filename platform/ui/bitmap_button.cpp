/*
 * Keeps a copy of the bitmap that the button's text names and passes each paint to the subclass,
 * which can call back to have the bitmap drawn. Until `AutoLoad` has found one, the picture is a
 * default one.
 */
#include "ui/bitmap_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/picture.h"

CMxUiBitmapButton::CMxUiBitmapButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent) {
  setText(text);
  setAccessibleName(text.section('|', 1));
  // Has Qt repaint the button when the pointer enters or leaves it.
  setAttribute(Qt::WA_Hover);
}

bool CMxUiBitmapButton::AutoLoad(const BitmapSource& findBitmap) {
  const host::Picture* bitmap = findBitmap(text().section('|', 0, 0).toStdU16String());
  // A failed search also drops the bitmap loaded before.
  bitmap_ = bitmap ? *bitmap : host::Picture{};
  update();
  return bitmap != nullptr;
}

void CMxUiBitmapButton::DrawTransparentBitmap(QPainter& painter, const QRect& area, int shift,
                                              bool disabled) const {
  const QPoint corner(area.left() + (area.width() - bitmap_.width) / 2 + shift,
                      area.top() + (area.height() - bitmap_.height) / 2 + shift);
  ui::drawPicture(painter, bitmap_, {corner, QSize(bitmap_.width, bitmap_.height)}, disabled);
}

void CMxUiBitmapButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawButton(painter, {.disabled = !isEnabled(), .pushed = isDown(), .focused = hasFocus()});
}

// Qt numbers Left, Up, Right and Down in a row, so the range covers the four arrow keys.
void CMxUiBitmapButton::keyPressEvent(QKeyEvent* event) {
  // Each button is a group of its own, so the arrow keys have nowhere to move the focus.
  if (event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down) return event->ignore();
  QAbstractButton::keyPressEvent(event);
}

/*
 * Paints the tab's bitmap buttons and records which part of a split button was used. Drawing runs
 * from face to bitmap to focus frame, and the classes with a command state of their own overwrite
 * fields of `DrawState` before they call their base. The split button's mouse and key handlers
 * update `parts_` before the base handler runs, so a `clicked` that comes out of it finds
 * `parts()` up to date.
 */
#include "markup/ui/buttons.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/painting.h"

namespace {

constexpr QRgb kFaceColor = 0xEFEFEF;
constexpr QRgb kOutlineColor = 0xBFBFBF;
constexpr QRgb kSeparatorColor = 0xD9D9D9;
constexpr QRgb kArrowColor = 0x727272;
constexpr int kDropPartWidth = 14;

// A click with Shift or Ctrl marks neither part of a split button, though the base class still
// handles it.
bool isPlainClick(const QMouseEvent& event) {
  return !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
}

}  // namespace

void MxKvButtonEnabler::enable(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  button_.update();
}

void ReturnKeyButton::drawFocus(QPainter& painter, DrawState state) const {
  if (!state.focused) return;
  const int margin = kFocusMargin;
  ui::drawFocusFrame(painter, rect().adjusted(margin, margin, -margin - 1, -margin - 1));
}

void ReturnKeyButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return CMxUiBitmapButton::keyPressEvent(event);
  }
  // Queued, so the command runs from the event loop after this handler has returned. With `this`
  // as context, Qt drops the call if the button is destroyed first.
  QMetaObject::invokeMethod(
      this, [this] { emit clicked(); }, Qt::QueuedConnection);
}

void MxKvBmpButton::setBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void MxKvBmpButton::DrawButton(QPainter& painter, DrawState state) {
  const QRect face = rect().adjusted(0, 0, -1, -1);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  painter.fillRect(face, backColor_);
  // Pushed goes before hot. The same two colours in swapped order make the edge look sunken or
  // raised.
  if (state.pushed) {
    ui::drawEdge(painter, face, shadow, highlight);
  } else if (isHot()) {
    ui::drawEdge(painter, face, highlight, shadow);
  }
  DrawTransparentBitmap(painter, face.translated(-1, -1), state.pushed ? 2 : 0, state.disabled);
  drawFocus(painter, state);
}

MxKvPushButton::MxKvPushButton(const QString& text, QWidget* parent)
    : MxKvBmpButton(text, parent), MxKvButtonEnabler(static_cast<QWidget&>(*this)) {}

void MxKvPushButton::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  update();
}

void MxKvPushButton::DrawButton(QPainter& painter, DrawState state) {
  // This is the enabler's `isEnabled`, not QWidget's. The widget itself stays enabled for Qt and
  // keeps getting input.
  state.disabled = !isEnabled();
  state.pushed = pressed_;
  MxKvBmpButton::DrawButton(painter, state);
}

void ZrUiBmpButton::DrawButton(QPainter& painter, DrawState state) {
  drawFace(painter, rect(), state);
  drawFocus(painter, state);
}

// Face and outline cover the whole button whatever `bitmapArea` is; a split button passes its main
// part to keep the bitmap clear of the arrow.
void ZrUiBmpButton::drawFace(QPainter& painter, const QRect& bitmapArea, DrawState state) const {
  painter.fillRect(rect().adjusted(0, 0, -1, -1), QColor(kFaceColor));
  ui::drawFrame(painter, rect().adjusted(0, 0, -2, -2), QColor(kOutlineColor));
  DrawTransparentBitmap(painter, bitmapArea.adjusted(0, 0, 0, -2), state.pushed ? 1 : 0,
                        state.disabled);
}

void ZrUiBmpComboButton::setHasDropPart(bool hasDropPart) {
  hasDropPart_ = hasDropPart;
  update();
}

int ZrUiBmpComboButton::dropPartWidth() const { return hasDropPart_ ? kDropPartWidth : 0; }

QRect ZrUiBmpComboButton::mainPart() const { return rect().adjusted(0, 0, -dropPartWidth(), 0); }

// In a button 100 wide the main part covers columns 0 to 85 and this one 87 to 99. Column 86 holds
// the separator and belongs to neither. Without a drop part the width is 0, so no point is inside.
QRect ZrUiBmpComboButton::dropPart() const {
  return {width() - dropPartWidth() + 1, 0, std::max(dropPartWidth() - 1, 0), height()};
}

void ZrUiBmpComboButton::setParts(const Parts& parts) {
  parts_ = parts;
  update();
}

void ZrUiBmpComboButton::DrawButton(QPainter& painter, DrawState state) {
  // A press that began on the arrow leaves the face unpushed.
  state.pushed = state.pushed && parts_.mainDown;
  drawFace(painter, mainPart(), state);
  if (hasDropPart_) {
    const int left = width() - dropPartWidth();
    drawDropArrow(painter, {left, 0, dropPartWidth() - 1, height() - 1}, state.disabled);
    painter.fillRect(left, kFocusMargin, 1, height() - 2 * kFocusMargin - 2,
                     QColor(kSeparatorColor));
  }
  drawFocus(painter, state);
}

void ZrUiBmpComboButton::drawDropArrow(QPainter& painter, const QRect& area, bool disabled) const {
  const QColor color(disabled ? kOutlineColor : kArrowColor);
  int x = area.left() + area.width() / 2 - area.width() / 4;
  int y = area.top() + area.height() / 2 - area.height() / 2 / 4;
  // Each row starts one pixel further right and is two shorter, which makes a triangle pointing
  // down. An area 13 wide gives rows of 6, 4 and 2.
  for (int length = area.width() / 2; length > 0; length -= 2) {
    painter.fillRect(x++, y++, length, 1, color);
  }
}

void ZrUiBmpComboButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const bool plain = isPlainClick(*event);
    setParts({.mainDown = plain && mainPart().contains(event->pos()),
              .dropDown = plain && dropPart().contains(event->pos())});
  }
  ZrUiBmpButton::mousePressEvent(event);
}

void ZrUiBmpComboButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const bool plain = isPlainClick(*event);
    // The old `parts_` is read before `setParts` replaces it. A part counts as pressed only if the
    // press and the release were both on it: pressing the main part and letting go over the arrow
    // leaves all four flags false.
    setParts({.mainPressed = plain && parts_.mainDown && mainPart().contains(event->pos()),
              .dropPressed = plain && parts_.dropDown && dropPart().contains(event->pos())});
  }
  ZrUiBmpButton::mouseReleaseEvent(event);
}

void ZrUiBmpComboButton::keyPressEvent(QKeyEvent* event) {
  const bool alt = event->modifiers() & Qt::AltModifier;
  // With Alt held only Down matches, so Alt+F4 goes on to the base class.
  if (hasDropPart_ && event->key() == (alt ? Qt::Key_Down : Qt::Key_F4)) {
    setParts({.dropPressed = true, .dropDown = true});
    emit clicked();
    return;
  }
  if (event->key() == Qt::Key_Space) setParts({.mainPressed = true, .mainDown = true});
  ZrUiBmpButton::keyPressEvent(event);
}

void ZrUiBmpComboButton::focusOutEvent(QFocusEvent* event) {
  // Clears the pressed flags as well as the held ones, so the last click is forgotten once the
  // focus leaves.
  setParts({});
  ZrUiBmpButton::focusOutEvent(event);
}

MxKvComboButton::MxKvComboButton(const QString& text, QWidget* parent)
    : ZrUiBmpComboButton(text, parent), MxKvButtonEnabler(static_cast<QWidget&>(*this)) {}

void MxKvComboButton::DrawButton(QPainter& painter, DrawState state) {
  state.disabled = !isEnabled();
  state.pushed = false;
  ZrUiBmpComboButton::DrawButton(painter, state);
}

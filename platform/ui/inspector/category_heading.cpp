/*
 * Paints a category's heading with its small buttons, and leads clicks and tool tips to them.
 * Painting, hit testing and the room for the name all take the buttons' places from buttonRect, so
 * they agree. A change of category or of the active state asks for a repaint.
 */
#include "ui/inspector/category_heading.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls.h"
#include "ui/painting.h"
#include "ui/picture.h"

namespace ui {
namespace {

constexpr int kTextLeft = 10;
constexpr int kButtonSize = 14;
constexpr int kButtonPitch = 17;
// Both from the right edge.
constexpr int kButtonsEnd = 25;
constexpr int kGlyphCentre = 13;

}  // namespace

// The look is kept by reference and must outlive the heading.
CategoryHeading::CategoryHeading(const InspectorLook& look, QWidget* parent)
    : QWidget(parent),
      look_(look),
      toolTip_(
          *this, [this](const QPoint& point) { return tipAt(point); }, ToolTip::kQuickDelays) {
  setFixedHeight(kHeight);
}

void CategoryHeading::setCategory(const QString& name, std::vector<CategoryButton> buttons) {
  name_ = name;
  buttons_ = std::move(buttons);
  setAccessibleName(name);
  update();
}

void CategoryHeading::setActive(bool active) {
  active_ = active;
  update();
}

// Places are counted from the right edge. In a heading 200 wide with three buttons, the last
// starts at 200 - 25 - 14 = 161 and the first at 161 - 2 * 17 = 127.
QRect CategoryHeading::buttonRect(int index) const {
  const int left = width() - kButtonsEnd - kButtonSize - (buttonCount() - 1 - index) * kButtonPitch;
  return {left, (kHeight - kButtonSize) / 2, kButtonSize, kButtonSize};
}

const CategoryButton* CategoryHeading::buttonAt(const QPoint& point) const {
  for (int index = 0; index < buttonCount(); ++index) {
    if (buttonRect(index).contains(point)) return &buttons_[index];
  }
  return nullptr;
}

QString CategoryHeading::tipAt(const QPoint& point) const {
  const CategoryButton* button = buttonAt(point);
  return button ? toQString(button->tip) : QString();
}

void CategoryHeading::mousePressEvent(QMouseEvent* event) {
  const CategoryButton* button = buttonAt(event->pos());
  // The handler runs on the press, not on the release.
  if (button && event->button() == Qt::LeftButton) button->handler();
}

void CategoryHeading::paintEvent(QPaintEvent*) {
  using enum InspectorColor;
  QPainter painter(this);
  painter.fillRect(rect(), look_[active_ ? ActiveCategoryBackground : CategoryBackground]);

  // With no buttons, buttonRect(0) falls one pitch to the right of the last place, so the name may
  // run to 22 pixels from the right edge.
  const QRect text(kTextLeft, 0, buttonRect(0).left() - kTextLeft, kHeight);
  painter.setFont(look_.boldFont);
  painter.setPen(look_[CategoryText]);
  painter.drawText(text, Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(name_, Qt::ElideRight, text.width()));

  for (int index = 0; index < buttonCount(); ++index) paintButton(painter, index);
  // Last, because it moves the painter's origin and turns on antialiasing without restoring
  // either.
  paintGlyph(painter);
}

void CategoryHeading::paintButton(QPainter& painter, int index) const {
  using enum InspectorColor;
  const QRect area = buttonRect(index);
  const CategoryButton& button = buttons_[index];
  painter.fillRect(area, look_[ButtonFace]);
  drawFrame(painter, area, look_[button.pressed ? ButtonFrame : CategoryBorder]);
  // One pixel in from each side, so that the picture leaves the frame visible.
  drawPicture(painter, button.bitmap, area.adjusted(1, 1, -1, -1));
}

void CategoryHeading::paintGlyph(QPainter& painter) const {
  // Relative to the glyph's centre. As y grows downwards, the middle point makes the chevron point
  // up.
  const QPointF chevron[] = {{-3.5, 2}, {0, -1.5}, {3.5, 2}};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(look_[InspectorColor::CategoryText], 1.5));
  painter.translate(width() - kGlyphCentre, kHeight / 2.0);
  painter.drawPolyline(chevron, std::size(chevron));
}

}  // namespace ui

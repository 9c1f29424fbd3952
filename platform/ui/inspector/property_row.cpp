#include "ui/inspector/property_row.h"

#include <QPainter>

#include "ui/controls.h"

namespace ui {
namespace {

constexpr int kPadding = InspectorLook::kPadding;

QString valueText(const InspectedProperty& property) {
  std::u16string text;
  if (succeeded(property.GetDisplayString(&text))) return toQString(text);
  PropertyValue value;
  property.GetCurrentValueData(&value);
  const auto* string = std::get_if<std::u16string>(&value);
  return string ? toQString(*string) : QString::number(std::get<int32_t>(value));
}

}  // namespace

PropertyRow::PropertyRow(const InspectorLook& look, QWidget* parent)
    : QWidget(parent),
      look_(look),
      toolTip_(*this, [this](const QPoint& point) { return tipAt(point); }) {
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
}

PropertyRow::~PropertyRow() {
  if (property_) property_->Disconnect();
}

void PropertyRow::bind(std::shared_ptr<InspectedProperty> property,
                       std::shared_ptr<IPropertySite> site) {
  if (property_) property_->Disconnect();
  property_ = std::move(property);
  property_->Connect(std::move(site));

  std::u16string name;
  std::u16string description;
  bool enabled = true;
  property_->GetDisplayName(&name);
  property_->GetDescription(&description);
  property_->IsPropertyEnabled(&enabled);
  property_->IsPropertyReadOnly(&readOnly_);
  if (failed(property_->IsFullView(&fullRow_, &lines_))) {
    fullRow_ = false;
    lines_ = 1;
  }
  name_ = toQString(name);
  description_ = toQString(description);
  text_ = valueText(*property_);

  setEnabled(enabled);
  (control_ ? control_ : this)->setAccessibleName(name_);
  load();
  restyle();
}

void PropertyRow::restyle() {
  setFont(look_.font);
  if (!fillsHeight()) setFixedHeight(lines_ * fontMetrics().lineSpacing() + 2 * kPadding);
  if (control_) control_->setGeometry(controlRect());
  update();
}

void PropertyRow::setCurrent(bool current) {
  current_ = current;
  update();
}

void PropertyRow::setControl(QWidget* control) {
  control_ = control;
  control->setFocusPolicy(Qt::ClickFocus);
  setFocusProxy(control);
}

int PropertyRow::dividerX() const { return fullRow_ ? 0 : width() * look_.namePercent / 100; }

QRect PropertyRow::valueRect() const {
  const int grid = look_.showsGrid ? 1 : 0;
  return rect().adjusted(fullRow_ ? 0 : dividerX() + grid, 0, 0, -grid);
}

void PropertyRow::resizeEvent(QResizeEvent*) {
  if (control_) control_->setGeometry(controlRect());
}

void PropertyRow::paintEvent(QPaintEvent*) {
  using enum InspectorColor;
  QPainter painter(this);
  painter.fillRect(rect(), look_[Grid]);

  // A full row without a control is a heading, and is painted as names are.
  const bool isHeading = fullRow_ && !control_;
  const bool selected = current_ && look_.showsSelection;
  paintCell(painter, QRect(0, 0, isHeading ? width() : dividerX(), valueRect().height()),
            isHeading ? text_ : name_, selected ? SelectionBackground : NameBackground,
            selected ? SelectionText : Text);
  if (isHeading) return;
  painter.fillRect(valueRect(), look_[ValueBackground]);
  if (control_ && controlRect() == textRect()) return;
  paintCell(painter, textRect(), text_, readOnly_ ? ReadOnlyBackground : ValueBackground,
            readOnly_ ? ReadOnlyText : Text);
}

void PropertyRow::paintCell(QPainter& painter, const QRect& cell, const QString& text,
                            InspectorColor background, InspectorColor ink) const {
  if (cell.isEmpty()) return;
  painter.fillRect(cell, look_[background]);
  painter.setPen(look_[ink]);
  const QRect room = cell.adjusted(kPadding, 0, -kPadding, 0);
  painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
}

// A text that its cell cuts short is shown whole in a tip.
QString PropertyRow::tipAt(const QPoint& point) const {
  const bool onName = point.x() < dividerX();
  const QString& text = onName ? name_ : text_;
  const int room = (onName ? dividerX() : textRect().width()) - 2 * kPadding;
  if (control_ && controlRect().contains(point)) return {};
  return fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

}  // namespace ui

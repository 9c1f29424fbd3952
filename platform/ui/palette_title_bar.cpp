/*
 * Paints a palette set's icon and name and turns button clicks into calls on the set. It keeps no
 * copy of the set's state: painting reads theme, font and name afresh, and the set calls `refresh`
 * to bring the buttons into line.
 */
#include "ui/palette_title_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "ui/palette_set.h"
#include "ui/picture.h"

namespace ui {
namespace {

constexpr int kHeight = 24;
constexpr int kButtonSize = 20;
constexpr int kIconSize = 16;
constexpr int kMargin = 4;

// Each inner list is one open line in a 16 by 16 grid, drawn in ink and left unfilled.
host::Picture glyphOf(std::initializer_list<std::vector<host::PicturePoint>> lines) {
  host::Picture glyph{kIconSize, kIconSize, {}};
  for (const auto& line : lines) {
    glyph.shapes.push_back({host::PictureShape::Kind::Polyline, line, host::kNoPaint, host::kInk});
  }
  return glyph;
}

}  // namespace

PaletteTitleBar::PaletteTitleBar(CQlUiPaletteSet& paletteSet)
    : QWidget(&paletteSet), paletteSet_(paletteSet) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 2, 0);
  row->setSpacing(0);
  // Pushes the buttons to the right and leaves the rest for the painted icon and name.
  row->addStretch();

  rollUpButton_ = addButton("Roll up when the pointer leaves",
                            glyphOf({{{4, 4.5}, {12, 4.5}}, {{4, 11.5}, {8, 7.5}, {12, 11.5}}}));
  rollUpButton_->setCheckable(true);
  rollUpButton_->hide();
  // Uses `clicked`, which `setChecked` does not emit; with `toggled`, `refresh` would call back
  // into `SetAutoRollup`.
  connect(rollUpButton_, &QToolButton::clicked, this,
          [this](bool checked) { paletteSet_.SetAutoRollup(checked); });

  dockButton_ = addButton("Dock or float",
                          glyphOf({{{3.5, 3.5}, {12.5, 3.5}, {12.5, 12.5}, {3.5, 12.5}, {3.5, 3.5}},
                                   {{6.5, 3.5}, {6.5, 12.5}}}));
  connect(dockButton_, &QToolButton::clicked, this,
          [this] { paletteSet_.setFloating(!paletteSet_.isFloating()); });

  connect(addButton("Close", glyphOf({{{4, 4}, {12, 12}}, {{12, 4}, {4, 12}}})),
          &QToolButton::clicked, this, [this] { paletteSet_.close(); });
}

QToolButton* PaletteTitleBar::addButton(const QString& name, const host::Picture& glyph) {
  auto* button = new QToolButton(this);
  button->setIcon(makeIcon(&glyph));
  button->setToolTip(name);
  button->setAccessibleName(name);
  button->setAutoRaise(true);
  // A click on a button leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(kButtonSize, kButtonSize);
  // Relies on the constructor having installed the row before the first button.
  layout()->addWidget(button);
  return button;
}

void PaletteTitleBar::refresh() {
  rollUpButton_->setVisible(paletteSet_.isFloating());
  rollUpButton_->setChecked(paletteSet_.GetAutoRollup());
  update();
}

// Three buttons and a square for the icon: 3 * 20 + 24 = 84 wide, 24 high.
QSize PaletteTitleBar::sizeHint() const { return {3 * kButtonSize + kHeight, kHeight}; }

void PaletteTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const CQlUiTheme& theme = paletteSet_.GetTheme();
  painter.fillRect(rect(), theme.GetColor(QlUiThemeElement::Background).darker(110));
  paletteSet_.windowIcon().paint(&painter, kMargin, (height() - kIconSize) / 2, kIconSize,
                                 kIconSize);

  const int left = kIconSize + 2 * kMargin;
  // The name runs from 16 + 2 * 4 = 24 to the leftmost button shown, which is the dock button
  // while the set is docked.
  const int right = (rollUpButton_->isHidden() ? dockButton_ : rollUpButton_)->x();
  painter.setFont(paletteSet_.GetWindowFont());
  painter.setPen(theme.GetColor(QlUiThemeElement::ButtonGlyph));
  painter.drawText(
      QRect(left, 0, right - left, height()), Qt::AlignVCenter,
      painter.fontMetrics().elidedText(paletteSet_.GetName(), Qt::ElideRight, right - left));
}

}  // namespace ui

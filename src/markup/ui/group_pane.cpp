/*
 * Draws a pane's caption, frame, toggle buttons and collapse glyph, and fits one child into the
 * rest. Painting, tool tips and mouse presses share the same geometry helpers, so a button is hit
 * where it is drawn. Focus given to the pane goes on to the child, and an application-wide focus
 * signal decides whether the caption looks active. Inside a coupled group, collapsing is left to
 * the group, since it lays out the panes.
 */
#include "markup/ui/group_pane.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "markup/ui/coupled_group.h"
#include "markup/ui/sheet_filter.h"
#include "markup/ui/ui_resources.h"
#include "ui/controls.h"
#include "ui/painting.h"
#include "ui/picture.h"
#include "ui/theme.h"

namespace {

constexpr int kCornerRows = 4;
constexpr int kTextLeft = 10;
constexpr int kToggleSize = 14;
// Toggles 14 pixels wide at a pitch of 17 leave a gap of 3 between them.
constexpr int kTogglePitch = 17;
constexpr int kGlyphSize = 12;

}  // namespace

ZrKvGroupCtrl::ZrKvGroupCtrl(QWidget* parent)
    : QWidget(parent),
      selectedToggle_(readShowAllSheets() ? 1 : 2),
      expandBitmap_(loadBitmap(bitmap_name::kExpanded)),
      collapseBitmap_(loadBitmap(bitmap_name::kCollapsed)),
      toolTip_(
          *this, [this](const QPoint& point) { return tipAt(point); }, ui::ToolTip::kQuickDelays),
      focusWatch_(connect(qApp, &QApplication::focusChanged, this, [this] { onFocusMoved(); })) {}

// A widget gives up the focus while it is destroyed.
ZrKvGroupCtrl::~ZrKvGroupCtrl() { disconnect(focusWatch_); }

// Replaces the child, both toggles and the caption together. The former child is neither hidden
// nor deleted here.
bool ZrKvGroupCtrl::setChild(QWidget* window, std::u16string_view firstBitmap,
                             const QString& caption, const QString& firstTip,
                             const QString& secondTip, std::u16string_view secondBitmap) {
  if (!window) return false;
  child_ = window;
  toggles_ = {{{loadBitmap(firstBitmap), firstTip}, {loadBitmap(secondBitmap), secondTip}}};
  caption_ = caption;
  setShownCaption(caption);
  layOutClient();
  return true;
}

bool ZrKvGroupCtrl::selectChild(QWidget* window) {
  if (!window || !child_) return false;
  child_->setVisible(window == child_);
  if (window == child_) setShownCaption(caption_);
  update();
  return true;
}

void ZrKvGroupCtrl::setCollapsed(bool collapsed) { collapsed_ = collapsed; }

void ZrKvGroupCtrl::setStyleFlags(unsigned mask, unsigned bits) {
  // Clears the bits in `mask`, then sets those in `bits`. A mask of 1 with bits 0 takes the glyph
  // away, and 1 with 1 brings it back.
  styleFlags_ = (styleFlags_ & ~mask) | bits;
  update();
}

void ZrKvGroupCtrl::setTheme(const CQlUiTheme& theme) {
  using enum QlUiThemeElement;
  colors_ = {.back = theme.GetColor(Background),
             .frame = theme.GetColor(Frame),
             .activeCaption = theme.GetColor(ActiveCaption),
             .caption = theme.GetColor(Frame),
             .captionText = theme.GetColor(CaptionText),
             .toggleFrame = theme.GetColor(Frame),
             .toggleFill = theme.GetColor(Background),
             .selectedToggleFill = theme.GetColor(Background),
             .selectedToggleLight = theme.GetColor(Light),
             .selectedToggleDark = theme.GetColor(Frame)};
  update();
}

void ZrKvGroupCtrl::setFont(const QFont& font, bool redraw) {
  QWidget::setFont(font);
  if (child_) child_->setFont(font);
  if (redraw) update();
}

void ZrKvGroupCtrl::refreshCaption() { update(0, 0, width(), kCaptionHeight); }

void ZrKvGroupCtrl::setShownCaption(const QString& caption) {
  // An unchanged caption costs no repaint and no new accessible name.
  if (shownCaption_ == caption) return;
  shownCaption_ = caption;
  setAccessibleName(caption);
  update();
}

void ZrKvGroupCtrl::layOutClient() {
  if (child_) child_->setGeometry(clientRect());
  update();
}

void ZrKvGroupCtrl::toggleCollapsed() {
  if (auto* group = dynamic_cast<MxKvCoupledGroup*>(parentWidget())) {
    // Passes the wanted state, which is the opposite of the present one, and then has the group
    // place its panes by it.
    group->setPaneCollapsed(*this, !collapsed_);
    group->layOutPanes();
  } else {
    setCollapsed(!collapsed_);
    resize(width(), kCaptionHeight);
  }
  clearFocus();  // A pane that kept the focus while collapsed has yet to pass it on.
  setFocus();
}

// A pane of 200 by 118 leaves 198 by 99 at (1, 18). Collapsed to 18 pixels the height would be -1,
// hence the lower bound of 0.
QRect ZrKvGroupCtrl::clientRect() const {
  if (!hasCaption()) return rect();
  return {1, kCaptionHeight, std::max(width() - 2, 0), std::max(height() - kCaptionHeight - 1, 0)};
}

// Where the room for text and toggle buttons ends.
int ZrKvGroupCtrl::captionEnd() const { return width() - (canCollapse() ? 25 : 6); }

// Toggle 2 ends at captionEnd and toggle 1 lies to its left. In a collapsible pane 200 wide,
// captionEnd is 175, so they start at 161 and 144.
QRect ZrKvGroupCtrl::toggleRect(int number) const {
  const int left = captionEnd() - kToggleSize - (number == 1 ? kTogglePitch : 0);
  return {left, 2, kToggleSize, kToggleSize};
}

ZrKvGroupCtrl::HitArea ZrKvGroupCtrl::hitTest(const QPoint& point) const {
  if (!hasCaption() || !QRect(0, 0, width(), kCaptionHeight).contains(point)) {
    return HitArea::Client;
  }
  // One pixel larger on each side than the glyph that paintCaption draws at (width - 19, 3).
  const QRect aroundGlyph(width() - 20, 2, kGlyphSize + 2, kGlyphSize + 2);
  if (canCollapse() && aroundGlyph.contains(point)) return HitArea::Glyph;
  // The toggles are reported even while a collapsed pane does not draw them, so tipAt and
  // mousePressEvent test for that themselves.
  if (toggleRect(1).contains(point)) return HitArea::FirstToggle;
  if (toggleRect(2).contains(point)) return HitArea::SecondToggle;
  return HitArea::Caption;
}

QString ZrKvGroupCtrl::tipAt(const QPoint& point) const {
  // An empty first tip switches off the second one too.
  if (!showsToggles() || toggles_[0].tip.isEmpty()) return {};
  const HitArea area = hitTest(point);
  if (area == HitArea::FirstToggle) return toggles_[0].tip;
  return area == HitArea::SecondToggle ? toggles_[1].tip : QString();
}

void ZrKvGroupCtrl::paintEvent(QPaintEvent*) {
  if (!hasCaption()) return;
  QPainter painter(this);
  paintFrame(painter);
  paintCaption(painter);
}

void ZrKvGroupCtrl::paintFrame(QPainter& painter) {
  ui::drawFrame(painter, rect().adjusted(0, kCaptionHeight, 0, 0), colors_.frame);
}

void ZrKvGroupCtrl::paintCaption(QPainter& painter) {
  painter.fillRect(0, 0, width(), kCaptionHeight,
                   focused_ && !collapsed_ ? colors_.activeCaption : colors_.caption);
  // Cuts 4, 3, 2 and 1 pixels from both ends of the top rows, which gives the caption slanted
  // corners.
  for (int row = 0; row < kCornerRows; ++row) {
    const int cut = kCornerRows - row;
    painter.fillRect(0, row, cut, 1, colors_.back);
    painter.fillRect(width() - cut, row, cut, 1, colors_.back);
  }

  if (!shownCaption_.isEmpty()) {
    // At a width of 200 with a glyph, the area is 200 - 25 - 14 - 10 = 151 wide, and the text is
    // shortened to fit 137.
    const QRect area(kTextLeft, 1, captionEnd() - kToggleSize - kTextLeft, kCaptionHeight - 1);
    if (area.width() < 1) return;
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colors_.captionText);
    painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                     fittedText(shownCaption_, painter.fontMetrics(), area.width() - kToggleSize));
  }

  if (showsToggles()) {
    paintToggle(painter, 1);
    paintToggle(painter, 2);
  }
  const host::Picture* glyph = collapsed_ ? collapseBitmap_ : expandBitmap_;
  if (canCollapse() && glyph) {
    ui::drawPicture(painter, *glyph, {width() - 19, 3, kGlyphSize, kGlyphSize});
  }
}

void ZrKvGroupCtrl::paintToggle(QPainter& painter, int number) const {
  const host::Picture* bitmap = toggles_[number - 1].bitmap;
  if (!bitmap) return;
  const QRect outer = toggleRect(number);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  if (number == selectedToggle_) {
    ui::drawEdge(painter, outer, colors_.selectedToggleLight, colors_.selectedToggleDark);
    painter.fillRect(inner, colors_.selectedToggleFill);
  } else {
    ui::drawFrame(painter, outer, colors_.toggleFrame);
    painter.fillRect(inner, colors_.toggleFill);
  }
  ui::drawPicture(painter, *bitmap, inner);
}

void ZrKvGroupCtrl::resizeEvent(QResizeEvent*) { layOutClient(); }

void ZrKvGroupCtrl::focusInEvent(QFocusEvent*) {
  if (child_) child_->setFocus();
}

void ZrKvGroupCtrl::onFocusMoved() {
  // Passing the focus on to the child nests two notifications, the older of which comes last.
  const bool within = ui::isWithin(QApplication::focusWidget(), *this);
  // Focus changes anywhere in the application arrive here, so only a move into or out of the pane
  // may repaint the caption.
  if (within == focused_) return;
  focused_ = within;
  refreshCaption();
}

void ZrKvGroupCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const HitArea area = hitTest(event->pos());
  // Comes before the test for a collapsed pane, which could otherwise not be opened by its glyph.
  if (area == HitArea::Glyph) return toggleCollapsed();
  if (collapsed_ || area == HitArea::Client) return;
  if (area == HitArea::FirstToggle) pressToggle(1);
  if (area == HitArea::SecondToggle) pressToggle(2);
  setFocus();
}

// Qt sends this event in place of the second press. Two quick clicks on the glyph therefore still
// toggle twice, while the second of two quick clicks on a toggle button does nothing.
void ZrKvGroupCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const HitArea area = hitTest(event->pos());
  if (area == HitArea::Caption || area == HitArea::Glyph) toggleCollapsed();
}

void ZrKvGroupCtrl::pressToggle(int number) {
  if (!child_) return;
  // Set before the listener is told, so that selectedToggle() already gives the new number during
  // the call.
  selectedToggle_ = number;
  refreshCaption();
  // Hearing of the toggles is optional: for a child that does not implement the listener, only the
  // pressed look changes.
  if (auto* listener = dynamic_cast<ZrKvToggleListener*>(child_.data())) {
    listener->onPaneToggle(number == 1);
  }
}

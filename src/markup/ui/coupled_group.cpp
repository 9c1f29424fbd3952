/*
 * Divides its height between two panes and a bar, and stores the split as a ratio so that it
 * survives a resize. A change of the ratio ends in `layOutPanes`, which works out the pixel
 * positions and `barRect_`, the rectangle that painting and hit tests rely on. A left press on the
 * bar starts a drag, moves go through `dragTo`, and the release either keeps the split or
 * collapses the pane that was squeezed to its caption. Hovering and dragging start only while both
 * panes are expanded.
 */
#include "markup/ui/coupled_group.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "markup/ui/group_pane.h"
#include "ui/painting.h"

namespace {

constexpr int kBarHeight = 12;
constexpr int kCollapsedHeight = ZrKvGroupCtrl::kCaptionHeight;
constexpr int kHoverInset = 3;
constexpr int kGripRows = 4;

}  // namespace

// Without tracking, Qt sends moves only while a button is held, and the bar could not react to
// hovering.
MxKvCoupledGroup::MxKvCoupledGroup(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void MxKvCoupledGroup::setPanes(ZrKvGroupCtrl* top, ZrKvGroupCtrl* bottom) {
  topPane_ = top;
  bottomPane_ = bottom;
}

void MxKvCoupledGroup::setPaneCollapsed(const ZrKvGroupCtrl& pane, bool collapsed) {
  for (ZrKvGroupCtrl* each : {topPane_.data(), bottomPane_.data()}) {
    if (each) each->setCollapsed(each == &pane && collapsed);
  }
}

void MxKvCoupledGroup::setColors(const QColor& back, const QColor& grip) {
  backColor_ = back;
  gripColor_ = grip;
  update();
}

void MxKvCoupledGroup::setRatio(double ratio) {
  ratio_ = std::clamp(ratio, 0.0, 1.0);
  layOutPanes();
}

bool MxKvCoupledGroup::bothExpanded() const {
  return topPane_ && bottomPane_ && !topPane_->isCollapsed() && !bottomPane_->isCollapsed();
}

// Both panes must exist. With a height of 312 the bar leaves 300, and a ratio of 0.4 gives the top
// pane 120. The upper limit is applied last, so in a group too low for both limits the bottom pane
// keeps its caption height.
int MxKvCoupledGroup::topPaneHeight() const {
  const int largest = height() - kBarHeight - kCollapsedHeight;
  if (topPane_->isCollapsed()) return kCollapsedHeight;
  if (bottomPane_->isCollapsed()) return largest;
  const int share = static_cast<int>((height() - kBarHeight) * ratio_);
  return std::min(std::max(share, kCollapsedHeight), largest);
}

// The ratio at which the bottom pane is down to its caption. The height must differ from the
// bar's, or this divides by zero; both callers check that first.
double MxKvCoupledGroup::largestRatio() const {
  return double(height() - kBarHeight - kCollapsedHeight) / (height() - kBarHeight);
}

void MxKvCoupledGroup::layOutPanes() {
  if (!topPane_ || !bottomPane_) return;
  const int split = topPaneHeight();
  barRect_ = {0, split, width(), kBarHeight};
  topPane_->setGeometry(0, 0, width(), split);
  bottomPane_->setGeometry(0, split + kBarHeight, width(), height() - split - kBarHeight);
  for (ZrKvGroupCtrl* pane : {topPane_.data(), bottomPane_.data()}) {
    // Comes after `setGeometry`, because a pane lays out its content from its own new size.
    pane->layOutClient();
    pane->show();
  }
  update();
}

void MxKvCoupledGroup::resizeEvent(QResizeEvent*) { layOutPanes(); }

void MxKvCoupledGroup::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !bothExpanded() || !barRect_.contains(event->pos())) {
    return;
  }
  dragging_ = true;
  lastY_ = event->pos().y();
  setHovering(true);
  update(barRect_);
}

void MxKvCoupledGroup::mouseMoveEvent(QMouseEvent* event) {
  if (!bothExpanded()) return;
  if (!dragging_) {
    // Hovering counts only in the inner 6 of the bar's 12 rows, while a press is taken anywhere on
    // the bar.
    const QRect area = barRect_.adjusted(kHoverInset, kHoverInset, -kHoverInset, -kHoverInset);
    setHovering(area.contains(event->pos()));
  } else if (event->buttons() & Qt::LeftButton) {
    dragTo(event->pos().y());
  }
}

void MxKvCoupledGroup::dragTo(int y) {
  const int room = height() - kBarHeight;
  if (room <= 0 || y == lastY_) return;
  const bool inBar = y >= barRect_.top() && y <= barRect_.bottom();
  const int barTop = inBar ? barRect_.top() : y;
  const int offset = y - barTop;
  if (barTop <= kCollapsedHeight) {
    setRatio(double(kCollapsedHeight) / room);
  } else if (height() - offset - y < kCollapsedHeight) {
    setRatio(largestRatio());
  } else {
    // Moves the split by the pointer's step: with 300 pixels of room, going from 130 to 145 adds
    // 0.05.
    setRatio(ratio_ + double(y - lastY_) / room);
    lastY_ = y;
  }
}

void MxKvCoupledGroup::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  setHovering(false);
  if (!bothExpanded() || height() <= kBarHeight) return update();

  // Rounding can leave a bar that was dragged all the way down one pixel short of its end.
  const bool atBottom =
      height() - (barRect_.top() + kBarHeight) <= kCollapsedHeight || ratio_ >= largestRatio();
  const bool atTop = barRect_.top() <= kCollapsedHeight;
  if (atTop || atBottom) {
    // The top pane wins if both tests hold. While a pane is collapsed the ratio has no effect on
    // the layout, so it can be reset here; expanding the pane later then starts from the default
    // split and not from the squeezed one.
    setPaneCollapsed(atTop ? *topPane_ : *bottomPane_, true);
    ratio_ = kDefaultRatio;
  }
  layOutPanes();
}

void MxKvCoupledGroup::leaveEvent(QEvent*) {
  // During a drag the pointer may leave the widget, and the split cursor has to stay until the
  // release.
  if (!dragging_) setHovering(false);
}

void MxKvCoupledGroup::setHovering(bool hovering) {
  if (hovering == hovering_) return;
  hovering_ = hovering;
  if (hovering) {
    setCursor(Qt::SplitVCursor);
  } else {
    unsetCursor();
  }
  update(barRect_);
}

void MxKvCoupledGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(barRect_, backColor_);
  if (dragging_) return paintRaisedBar(painter);
  if (!bothExpanded()) return;
  paintGrip(painter);
  if (hovering_) paintHoverMarks(painter);
}

void MxKvCoupledGroup::paintRaisedBar(QPainter& painter) const {
  // Reaches two pixels past the widget on both sides, so the ends are clipped and the bar seems to
  // run through.
  const QRect outer = barRect_.adjusted(-2, 2, 2, -3);
  const QColor face = palette().color(QPalette::Button);
  painter.fillRect(outer, face);
  ui::drawEdge(painter, outer, Qt::white, Qt::black);
  ui::drawEdge(painter, outer.adjusted(1, 1, -1, -1), face, palette().color(QPalette::Dark));
}

void MxKvCoupledGroup::paintGrip(QPainter& painter) const {
  const int centre = barRect_.width() / 2;
  for (int row = 0; row < kGripRows; ++row) {
    // Rows of 1, 3, 5 and 7 pixels grow from both edges towards the middle: one triangle points
    // up, the other down, with two free rows between them.
    for (const int y : {barRect_.top() + 1 + row, barRect_.bottom() - 1 - row}) {
      painter.fillRect(centre - row, y, 2 * row + 1, 1, gripColor_);
    }
  }
}

// A bracket on each side of the grip.
void MxKvCoupledGroup::paintHoverMarks(QPainter& painter) const {
  const int top = barRect_.top() + kHoverInset;
  const int bottom = barRect_.bottom() - kHoverInset;
  // In a bar 200 wide the lines cover columns 0 to 94 and 106 to 199. That leaves 11 columns
  // around the centre, where the grip is at most 7 wide.
  const int length = barRect_.width() / 2 - 5;
  for (const int y : {top, bottom}) {
    painter.fillRect(0, y, length, 1, gripColor_);
    painter.fillRect(barRect_.width() - length + 1, y, length - 1, 1, gripColor_);
  }
  for (const int x : {0, barRect_.right()}) painter.fillRect(x, top, 1, bottom - top, gripColor_);
}

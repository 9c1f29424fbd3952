/*
 * Draws the list under the selector field and turns pointer and key input into calls on its owner.
 * Rows come from the owner's model, but codes and texts are looked up in the owner's entries by
 * row number, so the two must stay aligned. Choosing is left to the owner's activateItem; moving
 * the highlight chooses nothing. The `hover_` timer opens the recent menu, and it must be stopped
 * before the list goes away.
 */
#include "markup/ui/set_selector_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include "markup/manager.h"
#include "markup/ui/set_selector.h"
#include "markup/ui/ui_resources.h"

namespace {

using Entry = MxKvComboBox::Entry;

constexpr int kItemHeight = 16;
constexpr int kMarkWidth = 16;  // The room for a check mark or an arrow.
constexpr int kTallestList = 602;

QRect barOf(const QRect& item) { return item.adjusted(1, 0, -2, 0); }

// Painting and tipAt both use this, so the tip agrees with what is cut off. In an item 200 pixels
// wide the bar is 197, and the text of a set or of the recent entry gets 181.
QRect textRectOf(const Entry& entry, const QRect& item) {
  return barOf(item).adjusted(entry.isSet() ? kMarkWidth : 0, 0,
                              entry.code == Entry::kRecent ? -kMarkWidth : 0, 0);
}

void drawSeparator(QPainter& painter, const QRect& item, const QPalette& colors) {
  // A row 16 high keeps two lines here: both are filled light, then the upper one dark.
  const QRect edge = item.adjusted(2, 7, -2, -7);
  painter.fillRect(edge, colors.light());
  painter.fillRect(edge.adjusted(0, 0, 0, -1), colors.dark());
}

// `tip` is the top of the lowest of its strokes, which are three pixels high.
void drawCheckMark(QPainter& painter, const QPoint& tip, const QColor& color) {
  // Seven columns: the short arm rises two pixels to the left of the tip, the long one four to the
  // right.
  for (int step = -2; step <= 4; ++step) {
    painter.fillRect(tip.x() + step, tip.y() - std::abs(step), 1, 3, color);
  }
}

void drawArrow(QPainter& painter, const QRect& item, const QColor& color) {
  const int left = item.left() + item.width() - 14;
  // A row 16 high gives 5 columns of heights 10, 8, 6, 4 and 2, each starting one pixel lower,
  // which makes a triangle pointing right.
  const int length = (item.height() - 6) / 2;
  for (int step = 0; step < length; ++step) {
    painter.fillRect(left + step, item.top() + 3 + step, 1, 2 * (length - step), color);
  }
}

class EntryDelegate : public QStyledItemDelegate {
 public:
  EntryDelegate(const MxKvComboBox& owner, QObject* parent)
      : QStyledItemDelegate(parent), owner_(owner) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // The list stretches its rows, so no width is asked for. The height must stay `kItemHeight`,
    // because dropDown computes the window's height from it.
    return {0, kItemHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const Entry* entry = owner_.entryAt(index.row());
    if (!entry) return;
    const QPalette& colors = owner_.palette();
    if (entry->code == Entry::kSeparator) return drawSeparator(*painter, option.rect, colors);

    const bool selected = option.state & QStyle::State_Selected;
    const QColor ink = colors.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (selected) painter->fillRect(barOf(option.rect), colors.highlight());
    // The mark follows the manager's current set, while the bar follows the highlighted row.
    if (entry->code == MxKvMarkupManager::get().currentSet) {
      drawCheckMark(*painter, {7, option.rect.top() + 8}, ink);
    }
    if (entry->code == Entry::kRecent) drawArrow(*painter, option.rect, ink);

    const QRect text = textRectOf(*entry, option.rect);
    painter->setFont(option.font);
    painter->setPen(ink);
    painter->drawText(text, Qt::AlignVCenter | Qt::TextSingleLine,
                      fittedText(entry->text, option.fontMetrics, text.width(), Cut::InMiddle));
  }

 private:
  const MxKvComboBox& owner_;
};

}  // namespace

MxNqComboLB::MxNqComboLB(MxKvComboBox& owner)
    : QListView(&owner),
      owner_(owner),
      toolTip_(*viewport(), [this](const QPoint& point) { return tipAt(point); }) {
  // As a popup the list is a window of its own, though still the owner's child. Without the next
  // attribute it would not take over the owner's font and palette.
  setWindowFlags(Qt::Popup);
  setAttribute(Qt::WA_WindowPropagation);
  setFrameStyle(Box | Plain);
  setModel(owner.model());
  // A view does not own its delegate, so the list is passed as the parent that deletes it.
  setItemDelegate(new EntryDelegate(owner, this));
  setEditTriggers(NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  hover_.setSingleShot(true);
  connect(&hover_, &QTimer::timeout, this, [this] { owner_.showRecentMenu(currentIndex().row()); });
}

// The fixed entries are never cut short, however narrow the palette is.
int MxNqComboLB::droppedWidth() const {
  int widest = 0;
  for (int index = 0; const Entry* entry = owner_.entryAt(index); ++index) {
    if (!entry->isSet()) widest = std::max(widest, fontMetrics().horizontalAdvance(entry->text));
  }
  // With a widest text of 120 and a frame of 1 the list needs 142 pixels; a wider field wins.
  return std::max(owner_.width(), widest + kMarkWidth + 2 * frameWidth() + 4);
}

void MxNqComboLB::dropDown() {
  const QRect room = owner_.screen()->availableGeometry();
  const QRect field(owner_.mapToGlobal(QPoint()), owner_.size());
  const int wanted = std::min(owner_.count() * kItemHeight + 2 * frameWidth(), kTallestList);
  const int below = room.bottom() - field.bottom();
  const int above = field.top() - room.top();
  // Say 130 pixels are wanted and 90 are free below. With 300 above the list goes up; with 60
  // above it still drops down, cut to 90, and scrolls.
  const bool downwards = wanted <= below || below >= above;

  const QSize size(droppedWidth(), std::min(wanted, downwards ? below : above));
  // Moves the list left when it would pass the right edge of the screen.
  const int left = std::min(field.left(), room.right() + 1 - size.width());
  setGeometry({QPoint(left, downwards ? field.bottom() + 1 : field.top() - size.height()), size});
  // Undoes what a press on the owner may have set at the last closing.
  setAttribute(Qt::WA_NoMouseReplay, false);
  show();
  selectionModel()->setCurrentIndex(model()->index(owner_.currentIndex(), 0),
                                    QItemSelectionModel::ClearAndSelect);
}

int MxNqComboLB::rowAt(const QPoint& point) const {
  // The owner also asks about points outside the list, for which indexAt could find rows scrolled
  // out of sight.
  return viewport()->rect().contains(point) ? indexAt(point).row() : -1;
}

QRect MxNqComboLB::screenRectOf(int index) const {
  return visualRect(model()->index(index, 0)).translated(viewport()->mapToGlobal(QPoint()));
}

QString MxNqComboLB::tipAt(const QPoint& point) const {
  const Entry* entry = owner_.itemAt(point);
  if (!entry) return {};
  const int room = textRectOf(*entry, visualRect(indexAt(point))).width();
  return fontMetrics().horizontalAdvance(entry->text) > room ? entry->text : QString();
}

// Presses outside the viewport come here: a popup gets all of the program's.
bool MxNqComboLB::event(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QListView::event(event);
  const QPoint screenPoint = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
  // A press on the list's own frame is swallowed and leaves the list open.
  if (geometry().contains(screenPoint)) return true;
  // A press on the owner only closes the list; passed on, it would drop the list again.
  setAttribute(Qt::WA_NoMouseReplay, owner_.rect().contains(owner_.mapFromGlobal(screenPoint)));
  hide();
  return true;
}

void MxNqComboLB::keyPressEvent(QKeyEvent* event) {
  hover_.stop();
  const int key = event->key();
  const bool altArrow =
      (event->modifiers() & Qt::AltModifier) && (key == Qt::Key_Up || key == Qt::Key_Down);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    owner_.activateItem(currentIndex().row());
  } else if (key == Qt::Key_Escape || key == Qt::Key_F4 || altArrow) {
    hide();
  } else {
    QListView::keyPressEvent(event);
  }
}

void MxNqComboLB::mouseMoveEvent(QMouseEvent* event) {
  hover_.stop();
  const Entry* entry = owner_.itemAt(event->pos());
  // Over a separator, or off the items, the previous highlight stays.
  if (!entry || entry->code == Entry::kSeparator) return;
  setCurrentIndex(indexAt(event->pos()));
  // Every move restarts the wait, so the menu opens once the pointer has been still for the whole
  // interval.
  if (entry->code == Entry::kRecent) hover_.start(QApplication::doubleClickInterval());
}

void MxNqComboLB::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) owner_.activateItemAt(event->pos());
}

void MxNqComboLB::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a quick pair arrives as a double click. It counts as another press only in
  // the check mark's column, x below 16.
  if (event->pos().x() < kMarkWidth) mousePressEvent(event);
}

void MxNqComboLB::leaveEvent(QEvent*) { hover_.stop(); }

void MxNqComboLB::hideEvent(QHideEvent* event) {
  // However the list was closed, a timer still running would call showRecentMenu, which drops the
  // list again.
  hover_.stop();
  QListView::hideEvent(event);
}

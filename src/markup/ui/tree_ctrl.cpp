/*
 * Paints and measures a tree whose items may have a colour and font of their own, kept in a map
 * beside the tree and keyed by the item's address. The delegate and the tip both take the label's
 * place from labelRect, so highlight, text and tip agree. An entry in the map does not notice that
 * its item is gone, so items should leave through deleteAllItems, which empties map and tree
 * together.
 */
#include "markup/ui/tree_ctrl.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyledItemDelegate>

namespace {

constexpr int kIconSize = 16;
constexpr int kRowHeight = 18;
constexpr int kLabelLeft = kIconSize + 4;
constexpr int kLabelPadding = 2;

// A row has one line, whatever the label holds.
QString labelOf(const QTreeWidgetItem& item) { return item.text(0).simplified(); }

}  // namespace

// Paints an icon and a label. Only the label shows the selection.
class MxKvTreeCtrl::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(MxKvTreeCtrl& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // The height comes from the view's font, not an item's own, and so suits the uniform row
    // heights set in the constructor.
    return {kLabelLeft, std::max(kRowHeight, option.fontMetrics.height())};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QTreeWidgetItem& item = *tree_.itemFromIndex(index);
    item.icon(0).paint(painter,
                       {option.rect.topLeft(), QSize(kLabelLeft - 2, option.rect.height())});

    // Cut to the row, so a label that is too long ends in dots at the row's edge.
    const QRect label = tree_.labelRect(item) & option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const bool active = selected && tree_.hasFocus();
    const QPalette& colors = option.palette;
    if (selected) painter->fillRect(label, active ? colors.highlight() : colors.midlight());

    QColor textColor = colors.color(active ? QPalette::HighlightedText : QPalette::Text);
    if (const Color_Font* own = tree_.findColorFont(&item)) {
      if (!active) {
        // Unless the item is selected and the tree has the focus, the inside of the label goes
        // back to the base colour. A selection without focus then shows as a rim one pixel wide.
        painter->fillRect(label.adjusted(1, 1, -1, -1), colors.base());
        textColor = colors.color(QPalette::WindowText);
      }
      if (own->color.isValid()) textColor = own->color;
    }

    const QRect text = label.adjusted(kLabelPadding, 0, 0, 0);
    painter->save();  // The style draws the next row's expand sign with whatever pen it finds.
    painter->setFont(tree_.fontOf(item));
    painter->setPen(textColor);
    painter->drawText(
        text, Qt::AlignVCenter | Qt::TextSingleLine,
        painter->fontMetrics().elidedText(labelOf(item), Qt::ElideRight, text.width()));
    painter->restore();
  }

 private:
  MxKvTreeCtrl& tree_;
};

MxKvTreeCtrl::MxKvTreeCtrl(QWidget* parent)
    : QTreeWidget(parent),
      toolTip_(*viewport(), [this](const QPoint& point) { return tipAt(point); }) {
  // Of Qt's own styles, this is the one that joins the items with lines.
  if (QStyle* classic = QStyleFactory::create("windows")) {
    setStyle(classic);
    // setStyle does not take ownership; as the tree's child the style is deleted with it.
    classic->setParent(this);
  }
  setItemDelegate(new Delegate(*this));
  setFrameShape(NoFrame);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setIndentation(kIconSize + 2);
  setUniformRowHeights(true);
  setEditTriggers(NoEditTriggers);
}

void MxKvTreeCtrl::setColors(const QColor& back, const QColor& text) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, back);
  colors.setColor(QPalette::Text, text);
  setPalette(colors);
}

void MxKvTreeCtrl::setItemFont(const QTreeWidgetItem& item, const QFont& font) {
  // An existing entry is found and just its font replaced. A new one starts with an invalid
  // colour, which leaves the text colour to the palette.
  colorFonts_.try_emplace(&item, Color_Font{{}, font}).first->second.font = font;
}

const MxKvTreeCtrl::Color_Font* MxKvTreeCtrl::findColorFont(const QTreeWidgetItem* item) const {
  const auto found = colorFonts_.find(item);
  return found == colorFonts_.end() ? nullptr : &found->second;
}

void MxKvTreeCtrl::deleteAllItems() {
  // A key left behind could match a new item that happens to get the same address.
  colorFonts_.clear();
  clear();
}

QFont MxKvTreeCtrl::fontOf(const QTreeWidgetItem& item) const {
  const Color_Font* own = findColorFont(&item);
  return own ? own->font : font();
}

QRect MxKvTreeCtrl::labelRect(const QTreeWidgetItem& item) const {
  QRect label = visualItemRect(&item).adjusted(kLabelLeft, 0, 0, 0);
  // A text 50 pixels wide gives a label of 55, of which paint leaves 53 to the text after the left
  // padding.
  label.setWidth(QFontMetrics(fontOf(item)).horizontalAdvance(labelOf(item)) + 2 * kLabelPadding +
                 1);
  return label;
}

QString MxKvTreeCtrl::tipAt(const QPoint& point) const {
  const QTreeWidgetItem* item = itemAt(point);
  // `right()` is the last pixel inside: in a viewport 200 wide, a label ending at 199 fits, and
  // one ending at 200 gets a tip.
  return item && labelRect(*item).right() >= viewport()->width() ? item->text(0) : QString();
}

QItemSelectionModel::SelectionFlags MxKvTreeCtrl::selectionCommand(const QModelIndex& index,
                                                                   const QEvent*) const {
  // The modifier keys are ignored, so Ctrl cannot deselect the current item, and a press beside
  // the items changes nothing.
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

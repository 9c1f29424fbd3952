/*
 * Fills a tree with one markup set, its sheets and their markups, and turns selection changes,
 * keys and clicks into calls on the manager, the view code and the menu commands. A rebuild drops
 * the items, makes them anew from the records and ends by handing the set's remembered selection
 * to the manager. Each item carries the index path of its record, and the handlers work from the
 * current item's path. While notifySelection_ is false, changes of the current item stay inside
 * the tree.
 */
#include "markup/ui/markup_tree.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "markup/control_id.h"
#include "markup/manager.h"
#include "markup/ui/markup_view_check.h"
#include "markup/ui/menu_commands.h"
#include "markup/ui/sheet_filter.h"
#include "markup/ui/ui_resources.h"
#include "markup/view_markup.h"
#include "os/shown_text.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/popup_menu.h"
#include "ui/quick_start_link.h"

namespace {

constexpr QRect kHelpLinkRect(2, 2, 182, 16);
// Counted from zero, so the status submenu is expected in the second entry of the markup menu.
constexpr int kStatusMenuPosition = 1;

IconId statusIcon(MxKvMarkupStatus status) {
  switch (status) {
    case MxKvMarkupStatus::Question:
      return IconId::StatusQuestion;
    case MxKvMarkupStatus::ForReview:
      return IconId::StatusForReview;
    case MxKvMarkupStatus::Done:
      return IconId::StatusDone;
    default:
      return IconId::StatusNone;
  }
}

// The deepest index that is set decides: {0, 2, 5} gives the markup menu, {0, 2} the sheet menu,
// and {0} or an empty path the set menu.
MenuId menuOf(const MxKvSelectionPath& path) {
  if (path.markup != kNoIndex) return MenuId::Markup;
  return path.sheet != kNoIndex ? MenuId::Sheet : MenuId::MarkupSet;
}

// The number of the shown status is also its position in the submenu, so the order of the entries
// must follow the enum. QList::value gives null for a position that does not exist, and then
// nothing is checked.
void checkStatus(const QMenu& menu, MxKvMarkupStatus status) {
  const QAction* entry = menu.actions().value(kStatusMenuPosition);
  if (!entry || !entry->menu()) return;
  if (QAction* action = entry->menu()->actions().value(static_cast<int>(shownStatus(status)))) {
    action->setCheckable(true);
    action->setChecked(true);
  }
}

}  // namespace

// Label and icon are plain members: a set can have tens of thousands of items. The label is as
// much of the name as a window shows, however long the name is.
class MxKvMarkupTreeCtrl::Item : public QTreeWidgetItem {
 public:
  Item(const MxKvSelectionPath& path, std::u16string_view label, const QIcon& icon)
      : path_(path), label_(ui::toQString(os::shownText(label))), icon_(&icon) {}

  const MxKvSelectionPath& path() const { return path_; }

  // The icon is a plain member that Qt knows nothing about, so the view has to be told to repaint
  // the item.
  void setImage(const QIcon& icon) {
    icon_ = &icon;
    emitDataChanged();
  }

  QVariant data(int, int role) const override {
    if (role == Qt::DisplayRole) return label_;
    return role == Qt::DecorationRole ? QVariant(*icon_) : QVariant();
  }

 private:
  MxKvSelectionPath path_;
  QString label_;
  // Points into the tree's iconImages_, where a std::map entry keeps its address. An item must not
  // be given a temporary icon.
  const QIcon* icon_;
};

MxKvMarkupTreeCtrl::MxKvMarkupTreeCtrl(QWidget* parent)
    : MxKvTreeCtrl(parent),
      helpLink_(new CQlUiQuickStartLink(viewport())),
      showAllSheets_(readShowAllSheets()) {
  // An icon that items use must be in this list: looking up another one later would add an empty
  // entry, and the item would have no picture.
  for (const IconId id :
       {IconId::MarkupSet, IconId::Sheet, IconId::SheetWithoutDrawing, IconId::StatusNone,
        IconId::StatusQuestion, IconId::StatusForReview, IconId::StatusDone}) {
    iconImages_[id] = ui::makeIcon(loadIcon(id));
  }
  helpLink_->SetHelpTopic(u"UseMarkupsForRevuo");
  helpLink_->setText(loadUiText(StringId::HelpLink));
  helpLink_->setGeometry(kHelpLinkRect);
}

MxKvMarkupTreeCtrl::~MxKvMarkupTreeCtrl() {
  MxKvMarkupManager* manager = MxKvMarkupManager::existing();
  if (manager && manager->tree == this) manager->tree = nullptr;
  // Deleting the items moves the current one, which must not reach the manager as a selection.
  // They go here rather than in the base class, because they point into iconImages_, which is
  // destroyed before the base destructor runs.
  notifySelection_ = false;
  deleteAllItems();
}

void MxKvMarkupTreeCtrl::rebuild() {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  manager.onDocumentActivated(std::nullopt);  // Sets the view buttons by what the host shows.

  const MxKvMarkupSetRecord* set = manager.findSet(manager.selection());
  MxKvSelectionPath remembered;
  {
    // Clearing the tree and setting the current item both end in currentChanged. The flag comes
    // back when this scope is left, also by the early returns.
    const QScopedValueRollback quiet(notifySelection_, false);
    sheetItems_.clear();
    deleteAllItems();
    helpLink_->setVisible(!set);
    if (!set) return;

    QTreeWidgetItem* setItem = makeSetItem(*set, manager.currentSet);
    addTopLevelItem(setItem);
    setItem->setExpanded(true);

    remembered = {manager.currentSet, set->rememberedSelection.sheet,
                  set->rememberedSelection.markup};
    // Null when the remembered sheet is filtered out, for example. The tree then has no current
    // item and the manager is not told of a selection.
    QTreeWidgetItem* item = findItem(remembered);
    if (!item) return;
    setCurrentItem(item);
    scrollToItem(item);
  }
  manager.select(remembered);
}

QTreeWidgetItem* MxKvMarkupTreeCtrl::makeSetItem(const MxKvMarkupSetRecord& set, int index) {
  QFont italic = font();
  italic.setItalic(true);
  auto* setItem = new Item({index}, set.fileName, iconImages_[IconId::MarkupSet]);
  // Gives every sheet a slot, and rebuild has emptied the vector, so a sheet that is skipped stays
  // null. With markups only on sheets 0 and 2 of three, the slots are {item, null, item}, and the
  // set's second child has sheet index 2.
  sheetItems_.resize(set.sheets.size());
  for (int sheet = 0; sheet < std::ssize(set.sheets); ++sheet) {
    if (!showAllSheets_ && !sheetHasMarkups(set.sheets[sheet])) continue;
    sheetItems_[sheet] = makeSheetItem(set.sheets[sheet], {index, sheet}, italic);
    setItem->addChild(sheetItems_[sheet]);
  }
  return setItem;
}

// A sheet whose drawing is not known is set in italics, and so are its markups.
QTreeWidgetItem* MxKvMarkupTreeCtrl::makeSheetItem(const MxKvSheetRecord& sheet,
                                                   MxKvSelectionPath path, const QFont& italic) {
  const bool hasDrawing = !sheet.lsqDrawingName.empty();
  // Captures path by reference: the sheet item is made while path.markup is still unset, and each
  // markup item takes the value the loop below has reached. The sheet item must therefore come
  // first.
  const auto makeItem = [&](std::u16string_view label, IconId icon) {
    auto* item = new Item(path, label, iconImages_[icon]);
    if (!hasDrawing) setItemFont(*item, italic);
    return item;
  };
  Item* sheetItem = makeItem(sheet.name, hasDrawing ? IconId::Sheet : IconId::SheetWithoutDrawing);
  for (path.markup = 0; path.markup < std::ssize(sheet.markups); ++path.markup) {
    const MxKvMarkupRecord& markup = sheet.markups[path.markup];
    sheetItem->addChild(makeItem(markup.label, statusIcon(markup.status)));
  }
  return sheetItem;
}

QTreeWidgetItem* MxKvMarkupTreeCtrl::findItem(const MxKvSelectionPath& path) const {
  auto* setItem = static_cast<Item*>(topLevelItem(0));
  if (!setItem || setItem->path().set != path.set) return nullptr;
  if (path.sheet == kNoIndex) return setItem;
  if (path.sheet < 0 || path.sheet >= std::ssize(sheetItems_)) return nullptr;
  QTreeWidgetItem* sheetItem = sheetItems_[path.sheet];
  // Markups are never filtered, so a markup's index is also its child position. Qt returns null
  // for a child index out of range.
  return sheetItem && path.markup != kNoIndex ? sheetItem->child(path.markup) : sheetItem;
}

MxKvSelectionPath MxKvMarkupTreeCtrl::selectedPath() const {
  const auto* item = static_cast<const Item*>(currentItem());
  return item ? item->path() : MxKvSelectionPath{};
}

bool MxKvMarkupTreeCtrl::setStatusImage(const MxKvSelectionPath& item, MxKvMarkupStatus status) {
  // A path that ends at a set or sheet is refused here, since findItem would return that item and
  // its icon would be overwritten.
  auto* markupItem = item.markup == kNoIndex ? nullptr : static_cast<Item*>(findItem(item));
  if (markupItem) markupItem->setImage(iconImages_[statusIcon(status)]);
  return markupItem != nullptr;
}

void MxKvMarkupTreeCtrl::saveSettings() { writeShowAllSheets(showAllSheets_); }

void MxKvMarkupTreeCtrl::onPaneToggle(bool first) {
  if (first == showAllSheets_) return;
  showAllSheets_ = first;
  rebuild();
}

void MxKvMarkupTreeCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  MxKvTreeCtrl::currentChanged(current, previous);
  if (!notifySelection_ || !current.isValid()) return;
  currentItem()->setSelected(true);  // Qt makes the first item current on focus, unselected.
  MxKvMarkupManager::get().select(selectedPath());
}

// Delete is swallowed. Keys not handled here go to the base class.
void MxKvMarkupTreeCtrl::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
    viewMarkup(MxKvMarkupManager::get(), selectedPath());
    ui::giveFocus(*this);
  } else if (key == Qt::Key_Menu ||
             (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
    showContextMenu(std::nullopt);  // The selected row's, wherever the pointer rests.
  } else if (key != Qt::Key_Delete) {
    MxKvTreeCtrl::keyPressEvent(event);
  }
}

void MxKvMarkupTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  MxKvTreeCtrl::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) viewMarkup(MxKvMarkupManager::get(), selectedPath());
}

void MxKvMarkupTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
  MxKvTreeCtrl::mouseReleaseEvent(event);
  if (event->button() == Qt::RightButton) showContextMenu(event->pos());
}

// The menu is that of the item at `point`, or else that of the selected one, shown at its label.
void MxKvMarkupTreeCtrl::showContextMenu(std::optional<QPoint> point) {
  // A button released outside the viewport counts as no point at all, so the menu falls back to
  // the selected item.
  const bool inside = point && viewport()->rect().contains(*point);
  QPoint corner = inside ? *point : QPoint();
  if (QTreeWidgetItem* hit = inside ? itemAt(*point) : nullptr) {
    // Runs currentChanged, so the manager has the new selection before prepareMenu asks it what to
    // enable.
    setCurrentItem(hit);
  } else if (currentItem()) {
    // Scrolling comes first because it moves the label whose corner is read next.
    scrollToItem(currentItem());
    corner = labelRect(*currentItem()).topLeft();
  }

  const MxKvSelectionPath path = selectedPath();
  // popup returns at once, so the menu is kept in a member until the next one replaces it. The
  // command asks for the selected path when it runs, not when the menu was opened.
  menu_ = std::make_unique<ui::PopupMenu>(*this, loadMenu(menuOf(path)), [this](int command) {
    runMenuCommand(static_cast<MenuCommand>(command), selectedPath());
  });
  prepareMenu(path);
  menu_->popup(viewport()->mapToGlobal(corner));
}

void MxKvMarkupTreeCtrl::prepareMenu(const MxKvSelectionPath& path) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  const auto enable = [&](MenuCommand command, bool enabled) {
    menu_->enableCommand(static_cast<int>(command), enabled);
  };
  const bool canRepublish =
      manager.tab && manager.tab->isButtonEnabled(static_cast<int>(ControlId::Republish));
  enable(MenuCommand::RepublishAllSheets, canRepublish);
  enable(MenuCommand::RepublishMarkupSheets, canRepublish);

  if (const MxKvMarkupRecord* markup = manager.findMarkup(path)) {
    enable(MenuCommand::RestoreMarkupView,
           markupViewChanged(*markup, manager.findSheet(path)->overlay.get()));
    // A markup that was found has a status to check; a sheet's path takes neither branch and gets
    // only the republish states above.
    checkStatus(*menu_, markup->status);
  } else if (path.sheet == kNoIndex) {
    const MxKvMarkupSetRecord* set = manager.findSet(manager.selection());
    enable(MenuCommand::SaveSet, set && set->isModified());
    enable(MenuCommand::CloseSet, set != nullptr);
  }
}

/*
 * Keeps the drop-down field of markup sets in step with the manager and carries out what is chosen
 * there. A refill copies the sets into `entries_` and, row for row, into the combo box's model,
 * which the dropped list shares; `current_` remembers the row of the manager's current set. A
 * press in the list, or Enter in the list or the field, ends in activateItem, which calls the
 * manager or opens the recent menu. The field is painted from `current_`, not from the combo box's
 * own index, so moving that index does not change the text.
 */
#include "markup/ui/set_selector.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <QStylePainter>

#include "markup/alerts.h"
#include "markup/file_checks.h"
#include "markup/manager.h"
#include "markup/palette_commands.h"
#include "markup/ui/set_selector_list.h"
#include "markup/ui/ui_resources.h"
#include "ui/controls.h"
#include "ui/popup_menu.h"

namespace {

// Menu ids are this base plus a position in `recentPackages`: position 2 travels as 3335, and the
// menu's callback turns it back into 2.
constexpr int kFirstRecentCommand = 3333;
constexpr int kMenuMargins = 45;
constexpr int kMenuDismissMs = 10'000;
constexpr int kArrowWidth = 20;

// A path wider than the screen loses its middle, since packages are told apart by its end.
std::vector<host::MenuEntry> recentMenuEntries(const QWidget& owner) {
  const QFontMetrics metrics(QApplication::font("QMenu"));
  // Leaves the margin on both sides: a screen 1920 pixels wide gives the paths 1830.
  const int room = owner.screen()->availableSize().width() - 2 * kMenuMargins;
  const auto& paths = MxKvMarkupManager::get().recentPackages;
  std::vector<host::MenuEntry> entries;
  // Walks from the back, so the last path heads the menu while its id keeps the position in the
  // unreversed vector. The counter is signed because `position >= 0` could not fail for an
  // unsigned one.
  for (int position = static_cast<int>(paths.size()) - 1; position >= 0; --position) {
    const QString path = metrics.elidedText(ui::toQString(paths[position]), Qt::ElideMiddle, room);
    entries.push_back({ui::literalMenuText(path.toStdU16String()), kFirstRecentCommand + position});
  }
  return entries;
}

}  // namespace

// Behaves like a submenu of the list: it goes when the pointer moves on to another entry, or has
// been away for a long time.
class MxKvComboBox::RecentMenu : public ui::PopupMenu {
 public:
  explicit RecentMenu(MxKvComboBox& owner)
      : PopupMenu(owner, recentMenuEntries(owner),
                  [&owner](int id) { owner.openRecentPackage(id - kFirstRecentCommand); }),
        owner_(owner) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Base));
    setPalette(colors);
    dismiss_.setSingleShot(true);
    dismiss_.setInterval(kMenuDismissMs);
    connect(&dismiss_, &QTimer::timeout, this, &QWidget::close);
  }

  // `item` is in screen coordinates.
  void popupBeside(const QRect& item) {
    int widest = 0;
    for (const std::u16string& path : MxKvMarkupManager::get().recentPackages) {
      widest = std::max(widest, fontMetrics().horizontalAdvance(ui::toQString(path)));
    }
    const QRect room = owner_.screen()->geometry();
    const bool fitsRight = room.right() - item.right() >= widest + kMenuMargins;
    // True when neither side has room. With a widest path of 400 the menu needs 445 pixels: on a
    // screen of 1920, an item ending at 300 leaves 1619 and the menu goes right; one from 1500 to
    // 1700 leaves 219 there but 1500 on the left.
    coversList_ = !fitsRight && item.left() - room.left() < widest + kMenuMargins;
    popup({fitsRight ? item.right() + 1 : item.left() - sizeHint().width(), item.top()});
  }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    if (rect().contains(event->pos())) {
      dismiss_.stop();
    } else if (!coversList_ && isOverOtherEntry(event->globalPosition().toPoint())) {
      close();
      return;
    } else if (!dismiss_.isActive()) {
      // Started only when idle, so further moves outside do not put off the closing.
      dismiss_.start();
    }
    PopupMenu::mouseMoveEvent(event);
  }

 private:
  // False outside the list too, where itemAt gives null. The recent entry itself and the
  // separators do not close the menu.
  bool isOverOtherEntry(const QPoint& screenPoint) const {
    const Entry* entry = owner_.itemAt(owner_.list_->viewport()->mapFromGlobal(screenPoint));
    return entry && entry->code != Entry::kRecent && entry->code != Entry::kSeparator;
  }

  MxKvComboBox& owner_;
  QTimer dismiss_;
  // While set, moving over list entries does not close the menu, since it may lie on top of them.
  bool coversList_ = false;
};

MxKvComboBox::MxKvComboBox(QWidget* parent)
    : QComboBox(parent),
      list_(new MxNqComboLB(*this)),
      toolTip_(*this, [this](const QPoint& point) {
        const bool hidesText = fieldRect().contains(point) && fittedFieldText() != fieldText();
        return hidesText ? fieldText() : QString();
      }) {
  appendFixedEntries();
  // Adding the first item to an empty combo box makes it current; this puts the index back to -1.
  setCurrentIndex(current_);
}

MxKvComboBox::~MxKvComboBox() {
  // The menu uses `list_`, and the list's delegate uses `entries_`, so both go now, in this order.
  // Left to the base class, the list would outlive `entries_`.
  recentMenu_.reset();
  delete list_;
}

void MxKvComboBox::clearEntries() {
  clear();
  entries_.clear();
  current_ = -1;
}

void MxKvComboBox::refill() {
  hidePopup();
  clearEntries();

  const MxKvMarkupManager& manager = MxKvMarkupManager::get();
  for (int set = 0; set < std::ssize(manager.sets); ++set) {
    const bool listed = insertEntry({set, ui::toQString(manager.sets[set].fileName)}, -1);
    // The row can differ from the set's index, because insertEntry refuses an empty name. For sets
    // "a", "" and "c" with set 2 current, `current_` becomes 1.
    if (listed && set == manager.currentSet) current_ = count() - 1;
  }
  appendFixedEntries();
  setCurrentIndex(current_);
  update();
}

bool MxKvComboBox::insertEntry(Entry entry, int index) {
  const bool separator = entry.code == Entry::kSeparator;
  if (index == -1) index = count();
  if (index < 0 || index > count() || (entry.text.isEmpty() && !separator)) return false;
  const QString text = entry.text;
  // `entries_` grows before the model does, so whoever is told of the new row already finds its
  // entry.
  entries_.insert(entries_.begin() + index, std::move(entry));
  insertItem(index, text);
  // The keys pass over a disabled item.
  static_cast<QStandardItemModel*>(model())->item(index)->setEnabled(!separator);
  return true;
}

// After two sets the recent entry is row 3 and the open entry row 5; without sets the leading
// separator is left out and they are rows 0 and 2.
void MxKvComboBox::appendFixedEntries() {
  if (count() > 0) insertEntry({Entry::kSeparator, {}}, -1);
  insertEntry({Entry::kRecent, loadUiText(StringId::RecentPackages)}, -1);
  insertEntry({Entry::kSeparator, {}}, -1);
  insertEntry({Entry::kOpen, loadUiText(StringId::OpenPackage)}, -1);
}

const MxKvComboBox::Entry* MxKvComboBox::entryAt(int index) const {
  return index >= 0 && index < std::ssize(entries_) ? &entries_[index] : nullptr;
}

const MxKvComboBox::Entry* MxKvComboBox::itemAt(const QPoint& point) const {
  return entryAt(list_->rowAt(point));
}

bool MxKvComboBox::activateItemAt(const QPoint& point) { return activateItem(list_->rowAt(point)); }

bool MxKvComboBox::activateItem(int index) {
  if (!entryAt(index)) return false;
  // Copied out, since a refill during the manager's calls would invalidate a reference into
  // `entries_`. A separator matches none of the cases below and just closes the list.
  const int code = entries_[index].code;
  if (code == Entry::kRecent) {
    showRecentMenu(index);
    return true;
  }
  hidePopup();
  if (code >= 0) MxKvMarkupManager::get().selectSet(code);
  if (code == Entry::kOpen) MxKvMarkupManager::get().openPackageLoop();
  // Arrow keys may have moved the index to another row; this returns it to the current set.
  setCurrentIndex(current_);
  return true;
}

void MxKvComboBox::showRecentMenu(int index) {
  if (isMenuOpen() || MxKvMarkupManager::get().recentPackages.empty()) return;
  // The list has to be on screen before the item's position beside which the menu opens can be
  // asked for.
  if (!isDropped()) showPopup();
  auto menu = std::make_unique<RecentMenu>(*this);
  menu->popupBeside(list_->screenRectOf(index));
  recentMenu_ = std::move(menu);
}

void MxKvComboBox::openRecentPackage(int position) {
  hidePopup();
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  if (position < 0 || position >= std::ssize(manager.recentPackages)) return;
  // A copy, so the path stays valid if opening the package changes the recent list.
  const std::u16string path = manager.recentPackages[position];

  if (int index = 0; manager.findOpenSet(path, index)) {
    showAlert(Alert::PackageAlreadyOpen, path);
  } else if (!fileExists(path)) {
    showAlert(Alert::NoFileChosen);
    showMarkupPalette(true);
  } else if (!isReadOnlyFile(path) || showAlert(Alert::OpenReadOnly, path)) {
    std::u16string password;
    manager.openPackage(path, password);
  }
}

bool MxKvComboBox::isDropped() const { return list_->isVisible(); }

bool MxKvComboBox::isMenuOpen() const { return recentMenu_ && recentMenu_->isVisible(); }

void MxKvComboBox::showPopup() { list_->dropDown(); }

void MxKvComboBox::hidePopup() {
  // Hidden, not destroyed: openRecentPackage comes here from the menu's own callback, which may
  // still be running.
  if (recentMenu_) recentMenu_->hide();
  list_->hide();
}

QString MxKvComboBox::fieldText() const {
  const Entry* entry = entryAt(current_);
  return entry ? entry->text : loadUiText(StringId::OpenPackage);
}

QRect MxKvComboBox::fieldRect() const {
  return rect().adjusted(current_ < 0 ? 5 : 3, 0, -kArrowWidth, 0);
}

QString MxKvComboBox::fittedFieldText() const {
  return fittedText(fieldText(), fontMetrics(), fieldRect().width(), Cut::InMiddle);
}

void MxKvComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // This draws the frame and arrow but no text; the text follows separately, from `current_`.
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(fieldRect(), Qt::AlignVCenter | Qt::TextSingleLine, fittedFieldText());
}

void MxKvComboBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    activateItem(currentIndex());
  } else {
    QComboBox::keyPressEvent(event);
  }
}

void MxKvComboBox::mousePressEvent(QMouseEvent* event) {
  if (isDropped()) {
    hidePopup();
  } else if (event->button() == Qt::LeftButton) {
    showPopup();
  }
}

// The field would not show where the wheel has moved the selection.
void MxKvComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

#pragma once

#include <QComboBox>

#include <memory>
#include <vector>

#include "ui/tool_tip.h"

class MxNqComboLB;

namespace ui {
class PopupMenu;
}

// The drop-down list at the top of the palette: the open sets, an entry with the menu of recent
// packages, and one that opens a package. Its field always names the manager's current set. A name
// too wide for the field or the list loses its middle, since names of one review often differ only
// near their end; a tip shows it whole.
class MxKvComboBox : public QComboBox {
 public:
  struct Entry {
    static constexpr int kRecent = -2;
    static constexpr int kOpen = -3;
    static constexpr int kSeparator = -9;

    int code;  // One of the above, or the index of an open set.
    QString text;

    bool isSet() const { return code >= 0; }
  };

  explicit MxKvComboBox(QWidget* parent);
  ~MxKvComboBox() override;

  // Lists the manager's sets afresh.
  void refill();
  // An index of -1 appends. False for an index beyond the end, and for an empty text on anything
  // but a separator.
  bool insertEntry(Entry entry, int index);
  // Null when there is no such item.
  const Entry* entryAt(int index) const;
  // Points are those of the dropped list's viewport.
  const Entry* itemAt(const QPoint& point) const;
  QString fieldText() const;

  // Does what choosing that item means. False when there is none.
  bool activateItem(int index);
  bool activateItemAt(const QPoint& point);
  // Opens the menu of recent packages beside that item of the dropped list.
  void showRecentMenu(int index);
  // Opens the package with that position among the recent ones, if there is one.
  void openRecentPackage(int position);

  bool isDropped() const;
  bool isMenuOpen() const;
  void showPopup() override;
  void hidePopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  class RecentMenu;

  void clearEntries();
  void appendFixedEntries();
  QRect fieldRect() const;
  QString fittedFieldText() const;

  std::vector<Entry> entries_;  // In item order.
  int current_ = -1;            // The item of the current set.
  MxNqComboLB* list_;
  std::unique_ptr<ui::PopupMenu> recentMenu_;
  ui::ToolTip toolTip_;
};

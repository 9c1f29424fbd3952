#pragma once

#include <QIcon>
#include <QPoint>

#include <map>
#include <memory>
#include <optional>

#include "host/companions/art_id.h"
#include "markup/ui/group_pane.h"
#include "markup/ui/tree_ctrl.h"
#include "markup/views.h"

class CQlUiQuickStartLink;
struct MxKvMarkupSetRecord;
struct MxKvSheetRecord;

namespace ui {
class PopupMenu;
}

// Shows the selected set with its sheets and their markups. Selecting an item selects it in the
// manager; a double click, Return or Space views it in the host; each level has its own menu.
class MxKvMarkupTreeCtrl : public MxKvTreeCtrl, public MxKvBaseTree, public ZrKvToggleListener {
 public:
  // The tree is empty until the first `rebuild`.
  explicit MxKvMarkupTreeCtrl(QWidget* parent);
  ~MxKvMarkupTreeCtrl() override;

  void rebuild() override;
  bool setStatusImage(const MxKvSelectionPath& item, MxKvMarkupStatus status) override;
  void saveSettings() override;

  // The first toggle shows all sheets, the second only those with markups.
  void onPaneToggle(bool first) override;

  // Null when the tree does not show that set, sheet or markup.
  QTreeWidgetItem* findItem(const MxKvSelectionPath& path) const;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  class Item;

  MxKvSelectionPath selectedPath() const;
  QTreeWidgetItem* makeSetItem(const MxKvMarkupSetRecord& set, int index);
  QTreeWidgetItem* makeSheetItem(const MxKvSheetRecord& sheet, MxKvSelectionPath path,
                                 const QFont& italic);
  // Without a point, as from the keyboard, the menu is the selected item's.
  void showContextMenu(std::optional<QPoint> point);
  void prepareMenu(const MxKvSelectionPath& path);

  std::map<IconId, QIcon> iconImages_;
  CQlUiQuickStartLink* helpLink_;
  std::vector<QTreeWidgetItem*> sheetItems_;  // By sheet index; null for a sheet not shown.
  std::unique_ptr<ui::PopupMenu> menu_;
  bool notifySelection_ = true;  // False while the tree changes its selection itself.
  bool showAllSheets_;
};

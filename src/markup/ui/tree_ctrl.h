#pragma once

#include <QTreeWidget>

#include <unordered_map>

#include "ui/tool_tip.h"

// A tree with lines and buttons in which an item can have a colour and a font of its own. Its
// current item is always selected, and a label that is cut off shows whole in a tip.
class MxKvTreeCtrl : public QTreeWidget {
 public:
  struct Color_Font {
    QColor color;  // Invalid for the system's text colour.
    QFont font;
  };

  explicit MxKvTreeCtrl(QWidget* parent);

  void setColors(const QColor& back, const QColor& text);

  // The item keeps its colour.
  void setItemFont(const QTreeWidgetItem& item, const QFont& font);
  // Null for an item that looks like all others.
  const Color_Font* findColorFont(const QTreeWidgetItem* item) const;

  // Deletes all items together with their colours and fonts.
  void deleteAllItems();

  // Where the item's label is drawn, in the viewport.
  QRect labelRect(const QTreeWidgetItem& item) const;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  class Delegate;

  QFont fontOf(const QTreeWidgetItem& item) const;
  QString tipAt(const QPoint& point) const;

  std::unordered_map<const QTreeWidgetItem*, Color_Font> colorFonts_;
  ui::ToolTip toolTip_;
};

#pragma once

#include <QListView>
#include <QTimer>

#include "ui/tool_tip.h"

class MxKvComboBox;

// The list that drops from the set selector. An item is chosen as the button goes down, and the
// menu of recent packages opens by itself when the pointer rests on its entry.
class MxNqComboLB : public QListView {
 public:
  explicit MxNqComboLB(MxKvComboBox& owner);

  // Shows the list below its owner, or above it when there is no room.
  void dropDown();

  // The index of the item at a point of the viewport, or -1.
  int rowAt(const QPoint& point) const;
  QRect screenRectOf(int index) const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override {}
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  int droppedWidth() const;
  QString tipAt(const QPoint& point) const;

  MxKvComboBox& owner_;
  QTimer hover_;  // Runs while the pointer rests on the entry of the recent packages.
  ui::ToolTip toolTip_;
};

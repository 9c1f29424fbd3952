#include "ui/controls.h"

#include <QApplication>
#include <QWidget>

namespace ui {

void setControlId(QWidget& control, int id) { control.setObjectName(QString::number(id)); }

QWidget* findControl(const QWidget& root, int id) {
  return root.findChild<QWidget*>(QString::number(id));
}

bool isWithin(const QWidget* widget, const QWidget& ancestor) {
  return widget == &ancestor || ancestor.isAncestorOf(widget);
}

void giveFocus(QWidget& control) {
  control.setFocus();
  // `isActiveWindow` would also be true for a floating palette while its frame is active.
  if (control.isVisible() && QApplication::activeWindow() != control.window()) {
    control.activateWindow();
  }
}

}  // namespace ui

#include "ui/controls.h"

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
  // Also when the window is active now: a request to activate another may be under way.
  if (control.isVisible()) control.activateWindow();
}

}  // namespace ui

#include "ui/controls.h"

#include <QRegularExpression>
#include <QWidget>

namespace ui {

QString wrappable(const QString& text) {
  // Lines break after a slash anyway. U+200B is a space without width.
  const QRegularExpression longRun(QStringLiteral(R"(([^\s/]{40})(?=[^\s/]))"));
  return QString(text).replace(longRun, QStringLiteral("\\1\u200B"));
}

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

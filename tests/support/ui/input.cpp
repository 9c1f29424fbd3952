/*
 * Plays mouse and keyboard input into Qt windows and reads back what menus and tips show. Mouse
 * input goes through sendMouse to the widget's window; keys go to the window that keyboardWindow
 * finds at that moment. Input ends with `settle`, so its effects can be checked on return, while
 * slower ones need `waitFor`.
 */
#include "support/ui/input.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>

#include <ostream>

// Stands in the global namespace like QString, because GoogleTest finds PrintTo through the
// namespace of the argument.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}

namespace support {
namespace {

void sendMouse(QTest::MouseAction action, QWidget& widget, QPoint point,
               Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
  // The window gets the event at the mapped place: point (5, 5) of a widget at (30, 40) arrives at
  // (35, 45).
  QTest::mouseEvent(action, widget.window()->windowHandle(), button, modifiers,
                    widget.mapTo(widget.window(), point));
  settle();
}

QWindow* keyboardWindow() {
  // An open popup takes the keyboard before the active window does.
  const QWidget* widget = QApplication::activePopupWidget();
  if (!widget) widget = QApplication::activeWindow();
  return widget ? widget->windowHandle() : nullptr;
}

QString shownText(const QAction& action) {
  QString text = action.text();
  // Stepping on after each removal spares the second of two ampersands: "Save && E&xit" becomes
  // "Save & Exit".
  for (int at = 0; (at = text.indexOf('&', at)) >= 0; ++at) text.remove(at, 1);
  return text;
}

}  // namespace

void settle() {
  // Handling one event can post others, so a single round may leave some waiting.
  for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
}

bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition); }

void moveTo(QWidget& widget, QPoint point) {
  QCursor::setPos(widget.mapToGlobal(point));
  sendMouse(QTest::MouseMove, widget, point, Qt::NoButton);
}

void click(QWidget& widget, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  // With a popup open the window is not activated, as that could close the popup before the click
  // reaches it.
  if (!QApplication::activePopupWidget()) {
    widget.activateWindow();
    settle();
  }
  sendMouse(QTest::MouseClick, widget, point, button, modifiers);
}

void click(QWidget& widget) { click(widget, widget.rect().center()); }

void doubleClick(QWidget& widget, QPoint point) { sendMouse(QTest::MouseDClick, widget, point); }

void drag(QWidget& widget, QPoint from, QPoint to) {
  sendMouse(QTest::MousePress, widget, from);
  sendMouse(QTest::MouseMove, widget, to, Qt::NoButton);
  sendMouse(QTest::MouseRelease, widget, to);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // QTest would press the modifiers as keys of their own, and Alt alone closes a menu.
  const QString text = key < 0x7F ? QString(QChar(key)).toLower() : QString();
  for (const bool down : {true, false}) {
    // Looked up anew for the release, since the press may have opened or closed a popup.
    if (QWindow* window = keyboardWindow()) {
      QTest::simulateEvent(window, down, key, modifiers, text, false);
    }
    settle();
  }
}

void type(const QString& text) {
  // Each letter asks for the window again. The text should keep to Latin-1, as toLatin1 turns
  // other letters into 0.
  for (const QChar letter : text) QTest::keyClick(keyboardWindow(), letter.toLatin1());
  settle();
}

QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QStringList menuEntries() {
  QStringList entries;
  for (const QAction* action : openMenu() ? openMenu()->actions() : QList<QAction*>()) {
    if (action->isSeparator()) continue;
    // An entry both checked and disabled reads "(*text)".
    const QString text = (action->isChecked() ? "*" : "") + shownText(*action);
    entries += action->isEnabled() ? text : "(" + text + ")";
  }
  return entries;
}

bool clickMenuEntry(const QString& text) {
  QMenu* menu = openMenu();
  for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
    if (shownText(*action) != text) continue;
    click(*menu, menu->actionGeometry(action).center());
    return true;
  }
  return false;
}

QString tipAt(QWidget& widget, QPoint point) {
  constexpr int kLongestDelayMs = 1500;
  QToolTip::hideText();
  // A tip still on show from before would be taken for the new one.
  waitFor([] { return !QToolTip::isVisible(); });
  moveTo(widget, point);
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, kLongestDelayMs)) return {};
  QTextDocument shown;
  // The text of a tip may be HTML; the document reduces it to what a person reads.
  shown.setHtml(QToolTip::text());
  return shown.toPlainText();
}

}  // namespace support

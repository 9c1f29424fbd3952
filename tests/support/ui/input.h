#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <iosfwd>

class QMenu;
class QRect;
class QWidget;

// A person at the mouse and keyboard. Input enters at the window, as real input does, so popups,
// focus changes and shortcuts all take part. Each call lets the events that follow play out.

// For the messages of failed expectations.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

namespace support {

void settle();
// Lets time pass until the condition holds; false when it does not within a few seconds.
bool waitFor(const std::function<bool()>& condition);

// Points are in the widget's coordinates.
void moveTo(QWidget& widget, QPoint point);
void click(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
void click(QWidget& widget);
void doubleClick(QWidget& widget, QPoint point);
void drag(QWidget& widget, QPoint from, QPoint to);

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const QString& text);

// The innermost open menu, or null.
QMenu* openMenu();
// The texts of its entries without mnemonics and separators; "(text)" when disabled, "*text" when
// checked.
QStringList menuEntries();
// Clicks the entry with that text; false when there is none.
bool clickMenuEntry(const QString& text);

// The text of the tip that appears when the pointer rests there; empty when none does.
QString tipAt(QWidget& widget, QPoint point);

}  // namespace support

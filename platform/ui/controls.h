#pragma once

#include <QString>

#include <string_view>

class QWidget;

// Small services that all controls share.
namespace ui {

inline QString toQString(std::u16string_view text) { return QStringView(text).toString(); }

// The text with invisible places to break a line in every word too long for one, so that a label
// that wraps it neither cuts a path off nor outgrows the screen.
QString wrappable(const QString& text);

// Gives the control the id by which `findControl` finds it.
void setControlId(QWidget& control, int id);
// The descendant of `root` with that id, or null.
QWidget* findControl(const QWidget& root, int id);

// Whether `widget` is `ancestor` or lies in it. False for a null widget.
bool isWithin(const QWidget* widget, const QWidget& ancestor);

// Gives the control the keyboard, also when another window of the program has it.
void giveFocus(QWidget& control);

}  // namespace ui

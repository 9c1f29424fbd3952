#pragma once

#include <QString>

#include <string_view>

class QWidget;

// Small services that all controls share.
namespace ui {

inline QString toQString(std::u16string_view text) { return QStringView(text).toString(); }

// Gives the control the id by which `findControl` finds it.
void setControlId(QWidget& control, int id);
// The descendant of `root` with that id, or null.
QWidget* findControl(const QWidget& root, int id);

// Whether `widget` is `ancestor` or lies in it. False for a null widget.
bool isWithin(const QWidget* widget, const QWidget& ancestor);

// Gives the control the keyboard, also when another window of the program has it.
void giveFocus(QWidget& control);

}  // namespace ui

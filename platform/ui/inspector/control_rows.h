#pragma once

#include "ui/inspector/property_row.h"

// The inspector's rows that hold a control: a drop-down list, a text of several lines, a picture,
// and a button that opens a dialog.
namespace ui {

enum class RowKind { Plain, Choice, Text, Picture, Dialog };

RowKind rowKindOf(const InspectedProperty& property);

// The row belongs to `parent`, and has yet to be bound.
PropertyRow* createRow(RowKind kind, const InspectorLook& look, QWidget* parent);

}  // namespace ui

#pragma once

#include "host/user_interface.h"

class QWidget;

// The dialog for choosing a file to open or to save.
namespace ui {

// A path, or an address where those are allowed. Nothing when the user cancels. A path to save to
// ends in the first filter's extension, and names a file that exists only if the user agreed.
std::optional<std::u16string> chooseFile(const host::FileDialog& request, QWidget* parent);

}  // namespace ui

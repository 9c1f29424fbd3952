#pragma once

#include <optional>
#include <string>

class QWidget;

// Asks for a package's password, hiding what is typed.
namespace ui {

// Nothing when the user cancels.
std::optional<std::u16string> askPassword(const std::u16string& packagePath, QWidget* parent);

}  // namespace ui

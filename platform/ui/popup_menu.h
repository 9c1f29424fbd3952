#pragma once

#include <QMenu>

#include <functional>
#include <vector>

#include "host/resource_art.h"

namespace ui {

// A menu of numbered commands. The chosen one is reported after the menu has closed.
class PopupMenu : public QMenu {
 public:
  using CommandHandler = std::function<void(int command)>;

  PopupMenu(QWidget& owner, const std::vector<host::MenuEntry>& entries, CommandHandler onCommand);

  // Does nothing for a command that the menu lacks.
  void enableCommand(int command, bool enabled);

 private:
  void addEntries(QMenu& menu, const std::vector<host::MenuEntry>& entries);

  CommandHandler onCommand_;
};

// The menu text that shows `text` as it is, with no mnemonic and no shortcut column.
std::u16string literalMenuText(std::u16string_view text);

}  // namespace ui

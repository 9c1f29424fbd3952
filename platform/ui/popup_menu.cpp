/*
 * Builds a menu with nested submenus from a list of entries and reports the chosen command's
 * number through one handler.
 */
#include "ui/popup_menu.h"

#include "ui/controls.h"

namespace ui {

PopupMenu::PopupMenu(QWidget& owner, const std::vector<host::MenuEntry>& entries,
                     CommandHandler onCommand)
    : QMenu(&owner), onCommand_(std::move(onCommand)) {
  addEntries(*this, entries);
}

void PopupMenu::enableCommand(int command, bool enabled) {
  // The search is recursive, so commands in submenus are found too.
  for (QAction* action : findChildren<QAction*>()) {
    if (action->data() == command) action->setEnabled(enabled);
  }
}

void PopupMenu::addEntries(QMenu& menu, const std::vector<host::MenuEntry>& entries) {
  for (const host::MenuEntry& entry : entries) {
    // Empty text makes a separator, even if the entry has a command or entries.
    if (entry.text.empty()) {
      menu.addSeparator();
    } else if (!entry.entries.empty()) {
      addEntries(*menu.addMenu(toQString(entry.text)), entry.entries);
    } else {
      QAction* action = menu.addAction(toQString(entry.text));
      action->setData(entry.command);
      connect(action, &QAction::triggered, this, [this, id = entry.command] { onCommand_(id); });
    }
  }
}

std::u16string literalMenuText(std::u16string_view text) {
  // "Cut & Paste" becomes "Cut && Paste", which the menu shows with a single ampersand.
  return toQString(text).replace('&', "&&").replace('\t', ' ').toStdU16String();
}

}  // namespace ui

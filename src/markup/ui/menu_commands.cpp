/*
 * Carries out menu commands by passing them to the manager or the view code. The path is looked up
 * again when the command runs, so a path that no longer leads to a set or markup makes saving,
 * closing and setting a status do nothing. Opening a package and republishing do not use the path.
 */
#include "markup/ui/menu_commands.h"

#include "markup/alerts.h"
#include "markup/manager.h"
#include "markup/view_markup.h"

namespace {

// False when there is no such set or its changes could not be written.
bool saveSet(MxKvMarkupManager& manager, const MxKvSelectionPath& path) {
  MxKvMarkupSetRecord* set = manager.findSet(path);
  return set && (!set->isModified() || set->saveToPackage());
}

// Some saves can never succeed, so the user may give the changes up.
void closeSet(MxKvMarkupManager& manager, const MxKvSelectionPath& path) {
  const MxKvMarkupSetRecord* set = manager.findSet(path);
  // The order matters: an unmodified set or a successful save closes without a question, and the
  // alert appears only when saving has failed.
  if (set && (saveSet(manager, path) || showAlert(Alert::DiscardChanges, set->path))) {
    manager.closeSet(path.set);
  }
}

void setStatus(MxKvMarkupManager& manager, const MxKvSelectionPath& path, MxKvMarkupStatus status) {
  if (!manager.findMarkup(path)) return;
  manager.setMarkupStatus(path, status);
  manager.select(path);
}

}  // namespace

void runMenuCommand(MenuCommand command, MxKvSelectionPath path) {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  switch (command) {
    case MenuCommand::OpenSet:
      manager.openPackageLoop();
      break;
    case MenuCommand::CloseSet:
      closeSet(manager, path);
      break;
    case MenuCommand::SaveSet:
      saveSet(manager, path);
      // Selects the path again whether or not the save succeeded, as long as the set is there.
      if (manager.findSet(path)) manager.select(path);
      break;
    case MenuCommand::OpenSheet:
    case MenuCommand::OpenMarkup:
    // One call serves all three commands, as the path itself tells a sheet from a markup.
    case MenuCommand::RestoreMarkupView:
      viewMarkup(manager, path);
      break;
    case MenuCommand::StatusNone:
      return setStatus(manager, path, MxKvMarkupStatus::None);
    case MenuCommand::StatusQuestion:
      return setStatus(manager, path, MxKvMarkupStatus::Question);
    case MenuCommand::StatusForReview:
      return setStatus(manager, path, MxKvMarkupStatus::ForReview);
    case MenuCommand::StatusDone:
      return setStatus(manager, path, MxKvMarkupStatus::Done);
    case MenuCommand::RepublishAllSheets:
    case MenuCommand::RepublishMarkupSheets:
      // True republishes all sheets, false only those with markups.
      manager.republish(command == MenuCommand::RepublishAllSheets);
      break;
  }
}

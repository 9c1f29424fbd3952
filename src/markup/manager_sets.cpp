// How the manager opens, selects, closes and saves its sets.

#include <algorithm>

#include "host/companions/project_service.h"
#include "host/internet_proxy.h"
#include "markup/choose_file.h"
#include "markup/control_id.h"
#include "markup/import.h"
#include "markup/manager.h"
#include "markup/overlay.h"
#include "markup/paths.h"
#include "markup/recent_packages.h"
#include "os/file_system.h"

namespace {

void makeSetCurrent(MxKvMarkupManager& manager, int index) {
  manager.currentSet = index;
  manager.currentSheet = kNoIndex;
  manager.currentMarkup = kNoIndex;
}

void refreshSelectorAndDetails(MxKvMarkupManager& manager) {
  if (manager.tab) manager.tab->refreshSetSelector();
  if (manager.details) manager.details->refresh(true, false);
}

// The position of the set whose package is that file, however its name is spelled.
int findSetOfFile(const MxKvMarkupManager& manager, const std::u16string& path) {
  const std::u16string file = host::localPath(path);
  const auto set = std::ranges::find_if(manager.sets, [&](const MxKvMarkupSetRecord& open) {
    return os::isSameFile(host::localPath(open.path), file);
  });
  return set == manager.sets.end() ? kNoIndex : static_cast<int>(set - manager.sets.begin());
}

}  // namespace

bool MxKvMarkupManager::findOpenSet(std::u16string_view path, int& index) const {
  const auto set = std::ranges::find_if(sets, [&](const MxKvMarkupSetRecord& open) {
    return joinPath(open.folder, open.fileName) == path;
  });
  if (set == sets.end()) return false;
  index = static_cast<int>(set - sets.begin());
  return true;
}

bool MxKvMarkupManager::openPackage(std::u16string path, std::u16string& password) {
  // The set, the recent list and the republish name the package by this, also after the process
  // has moved to another folder or a later start runs in one.
  path = host::wholePath(path);
  int existing = kNoIndex;
  const bool sameName = findOpenSet(path, existing);
  if (!sameName) existing = findSetOfFile(*this, path);
  // Under another name the package is read afresh, unless that would lose changes.
  if (sameName || (existing != kNoIndex && setAt(existing).isModified())) {
    selectSet(existing);
    return true;
  }

  releaseDrawing(nullptr, {});
  if (existing != kNoIndex) {
    makeSetCurrent(*this, kNoIndex);
    sets.erase(sets.begin() + existing);
  }
  const size_t setsBefore = sets.size();
  const bool finished = importMarkupSet(path, password, *this);
  // Choosing a remote package locked it, and there is no set whose closing would undo that.
  if (sets.size() == setsBefore) host::unlockProjectFile(path);
  if (finished) rememberRecentPackage(path);

  makeSetCurrent(*this, static_cast<int>(sets.size()) - 1);
  refreshSelectorAndDetails(*this);
  if (tree) tree->rebuild();
  return finished;
}

bool MxKvMarkupManager::openPackageLoop() {
  for (std::u16string path; choosePackagePath(path);) {
    std::u16string password;
    if (openPackage(path, password)) return true;
  }
  return false;
}

bool MxKvMarkupManager::selectSet(int index) {
  if (index == currentSet || (index != kNoIndex && !findSet({index}))) return false;
  releaseDrawing(nullptr, {});
  makeSetCurrent(*this, index);
  if (details) details->refresh(true, false);
  if (tab) tab->refreshSetSelector();
  if (tree) tree->rebuild();
  return false;
}

bool MxKvMarkupManager::closeSet(int index) {
  MxKvMarkupSetRecord* set = findSet({index});
  if (!set) return false;
  set->releaseDrawing(nullptr, {});
  host::unlockProjectFile(set->path);
  sets.erase(sets.begin() + index);

  makeSetCurrent(*this, sets.empty() ? kNoIndex : std::max(index - 1, 0));
  refreshSelectorAndDetails(*this);
  if (tab && tab->isButtonEnabled(static_cast<int>(ControlId::ViewPackage))) {
    setDrawingVisibility(true);
  }
  if (tree) tree->rebuild();
  return true;
}

bool MxKvMarkupManager::saveAllModifiedSets() {
  if (details) details->refresh(true, false);
  for (MxKvMarkupSetRecord& set : sets) {
    if (set.isModified()) set.saveToPackage();
  }
  return true;
}

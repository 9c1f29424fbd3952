/*
 * Finds sets, sheets and markups by index and keeps the views in step with the selection and with
 * the drawings shown. The finders build on each other, from set to sheet to markup, and a null
 * from one is passed on by the next. The tab, tree and details may be null and are tested before
 * each use. Creation, lookup and deletion of the manager all go through one pointer in the module
 * state.
 */
#include "markup/manager.h"

#include "markup/host_state.h"
#include "markup/module_state.h"
#include "markup/reactors.h"
#include "os/text.h"

namespace {

template <class Record>
Record* elementOf(std::vector<Record>& records, int index) {
  // The signed size lets a negative index compare correctly. The pointer holds only until the
  // vector changes.
  return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

}  // namespace

MxKvMarkupManager& MxKvMarkupManager::get() {
  MxKvMarkupManager*& manager = moduleState().manager;
  if (!manager) manager = new MxKvMarkupManager;
  return *manager;
}

MxKvMarkupManager* MxKvMarkupManager::existing() { return moduleState().manager; }

void MxKvMarkupManager::destroy() {
  // Deleted before it is forgotten: what its destruction calls may still ask for it.
  MxKvMarkupManager*& manager = moduleState().manager;
  delete manager;
  manager = nullptr;
}

MxKvMarkupManager::~MxKvMarkupManager() {
  deleteDatabaseReactor();
  // With the tab forgotten, the release below cannot reach its buttons during destruction.
  tab = nullptr;
  releaseDrawing(nullptr, {});
}

MxKvMarkupSetRecord& MxKvMarkupManager::setAt(int set) { return sets[set]; }

MxKvSheetRecord& MxKvMarkupManager::sheetAt(int set, int sheet) { return setAt(set).sheets[sheet]; }

MxKvMarkupRecord& MxKvMarkupManager::markupAt(int set, int sheet, int markup) {
  return sheetAt(set, sheet).markups[markup];
}

MxKvMarkupSetRecord* MxKvMarkupManager::findSet(const MxKvSelectionPath& path) {
  return elementOf(sets, path.set);
}

MxKvSheetRecord* MxKvMarkupManager::findSheet(const MxKvSelectionPath& path) {
  MxKvMarkupSetRecord* set = findSet(path);
  return set ? elementOf(set->sheets, path.sheet) : nullptr;
}

MxKvMarkupRecord* MxKvMarkupManager::findMarkup(const MxKvSelectionPath& path) {
  MxKvSheetRecord* sheet = findSheet(path);
  return sheet ? elementOf(sheet->markups, path.markup) : nullptr;
}

bool MxKvMarkupManager::select(MxKvSelectionPath path) {
  currentSet = path.set;
  currentSheet = path.sheet;
  currentMarkup = path.markup;
  if (details) details->refresh(true, false);
  // The set's own index is left out, since it shifts when an earlier set is closed. A path that
  // leads to no sheet leaves the remembered selection as it was.
  if (findSheet(path)) setAt(path.set).rememberedSelection = {kNoIndex, path.sheet, path.markup};
  return true;
}

void MxKvMarkupManager::setMarkupStatus(const MxKvSelectionPath& path, MxKvMarkupStatus status) {
  MxKvMarkupRecord* markup = findMarkup(path);
  if (!markup) return;
  markup->setStatus(status);
  if (details) details->postRefresh(false);
  if (tree) tree->setStatusImage(path, status);
}

void MxKvMarkupManager::togglePreview() {
  previewMode = !previewMode;
  if (!details) return;
  // Taken only on entering the preview; leaving it keeps the stored value.
  if (previewMode) descriptionShown = details->isDescriptionShown();
  details->postRefresh(true);
}

void MxKvMarkupManager::releaseDrawing(const MxDbDatabase* database, MxDbObjectId layout) {
  const MxKvSheetRecord* selected = findSheet(selection());
  // Settled before the loop, which releases the very drawing this asks about.
  const bool releasesSelected = selected && selected->isShownIn(database, layout);
  for (MxKvMarkupSetRecord& set : sets) set.releaseDrawing(database, layout);
  if (tab && releasesSelected) tab->updateButtons(false);
}

bool MxKvMarkupManager::onDocumentActivated(std::optional<std::u16string_view> path) {
  std::u16string drawing = workingDrawingFile();
  // Without a working drawing the activated document's path stands in, and the comparison below
  // then holds by itself. With "/p/a" working and "/p/b" activated, the answer is false and the
  // buttons go off.
  if (drawing.empty()) drawing = path.value_or(u"");
  const MxKvMarkupSetRecord* set = findSet(selection());
  const bool overlaid = set && !drawing.empty() &&
                        (!path || os::equalsIgnoreCase(*path, drawing)) &&
                        set->hasOverlaidSheet(drawing, activeLayoutName());
  if (tab) {
    tab->updateButtons(overlaid);
    if (overlaid) tab->resetViewButtons();
  }
  return overlaid;
}

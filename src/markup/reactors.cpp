/*
 * Passes host events on to the markup palette and the markup manager. The document and editor
 * reactors each remember whether they closed a visible palette, and reopen it only in that case.
 * Drawings and erased layouts go to the manager's `releaseDrawing`. The editor and database
 * reactors live in the module state and are created on first request.
 */
#include "markup/reactors.h"

#include <memory>

#include "markup/manager.h"
#include "markup/module_state.h"
#include "markup/palette_commands.h"
#include "os/text.h"

namespace {

// Relies on the document being counted during both events: already when it is created, still when
// it is about to be destroyed.
bool isOnlyDocument() { return mxDocManagerPtr()->documentCount() == 1; }

// True when it was visible.
bool closePaletteIfVisible() {
  if (!isPaletteVisible()) return false;
  closePalette();
  return true;
}

}  // namespace

void MxKvDocManagerReactor::onDocumentCreated(MxApDocument&) {
  if (isOnlyDocument() && paletteWasVisible_) showMarkupPalette(false);
}

void MxKvDocManagerReactor::onDocumentToBeDestroyed(MxApDocument&) {
  if (isOnlyDocument()) paletteWasVisible_ = closePaletteIfVisible();
}

void MxKvDocManagerReactor::onDocumentActivated(MxApDocument& document) {
  MxKvMarkupManager::get().onDocumentActivated(document.fileName());
}

void MxKvEditorReactor::onDatabaseGoing(MxDbDatabase& database) {
  MxKvMarkupManager::get().releaseDrawing(&database, {});
}

void MxKvEditorReactor::onVariableChanged(std::u16string_view name) {
  if (!os::equalsIgnoreCase(name, host::variable::kCleanScreen)) return;
  if (mxedGetVar(name).value_or(0) != 0) {
    // Stores false when the palette was already closed, so leaving the clean screen does not open
    // a palette that the user had not been seeing.
    cleanScreenHidPalette_ = closePaletteIfVisible();
  } else if (cleanScreenHidPalette_) {
    showMarkupPalette(false);
  }
}

void MxKvEditorReactor::checkSheetButtons() {
  MxKvMarkupManager::get().onDocumentActivated(std::nullopt);
}

MxKvDatabaseReactor::~MxKvDatabaseReactor() {
  // A database that kept its pointer to this reactor would call a destroyed object.
  for (const auto& document : mxDocManagerPtr()->documents()) {
    document->database()->removeReactor(this);
  }
}

void MxKvDatabaseReactor::onObjectErased(MxDbDatabase& database, const MxDbObject& object,
                                         bool erased) {
  // The event also arrives with `erased` false and for other kinds of object; neither releases
  // anything.
  if (erased && dynamic_cast<const MxDbLayout*>(&object)) {
    MxKvMarkupManager::get().releaseDrawing(&database, object.objectId());
  }
}

void MxKvDatabaseReactor::onDatabaseGoing(MxDbDatabase& database) {
  MxKvMarkupManager::get().releaseDrawing(&database, {});
}

MxKvEditorReactor& getEditorReactor() {
  std::unique_ptr<MxKvEditorReactor>& reactor = moduleState().editorReactor;
  if (!reactor) {
    reactor = std::make_unique<MxKvEditorReactor>();
    mxEditor().add(reactor.get());
  }
  return *reactor;
}

void removeEditorReactor() {
  std::unique_ptr<MxKvEditorReactor>& reactor = moduleState().editorReactor;
  // The editor was given a plain pointer, so it has to let go before the reactor is destroyed.
  mxEditor().remove(reactor.get());
  reactor.reset();
}

MxKvDatabaseReactor& databaseReactor() {
  std::unique_ptr<MxKvDatabaseReactor>& reactor = moduleState().databaseReactor;
  if (!reactor) reactor = std::make_unique<MxKvDatabaseReactor>();
  return *reactor;
}

void deleteDatabaseReactor() { moduleState().databaseReactor.reset(); }

#pragma once

#include "host/database.h"
#include "host/documents.h"
#include "host/editor.h"

// Closes the palette with the last document and brings it back with the next.
class MxKvDocManagerReactor final : public MxApDocManagerReactor {
 public:
  void onDocumentCreated(MxApDocument& document) override;
  void onDocumentToBeDestroyed(MxApDocument& document) override;
  void onDocumentActivated(MxApDocument& document) override;

 private:
  bool paletteWasVisible_ = false;
};

// Closes the palette for a clean screen, and keeps the view buttons in step with the layout.
class MxKvEditorReactor final : public MxEditorReactor {
 public:
  void onDatabaseGoing(MxDbDatabase& database) override;
  void onVariableChanged(std::u16string_view name) override;
  void onLayoutSwitched() override { checkSheetButtons(); }

 private:
  static void checkSheetButtons();

  bool cleanScreenHidPalette_ = false;
};

// Has the sheets let go of a drawing or a layout that goes away.
class MxKvDatabaseReactor final : public MxDbDatabaseReactor {
 public:
  // Detaches the reactor from the database of every open document.
  ~MxKvDatabaseReactor() override;

  void onObjectErased(MxDbDatabase& database, const MxDbObject& object, bool erased) override;
  void onDatabaseGoing(MxDbDatabase& database) override;
};

// The first call creates the reactor and attaches it to the editor.
MxKvEditorReactor& getEditorReactor();
void removeEditorReactor();

// The first call creates the reactor; the caller attaches it to a database.
MxKvDatabaseReactor& databaseReactor();
void deleteDatabaseReactor();

/*
 * Brings the drawing behind a sheet to the front with the sheet's layout current. openSheetDrawing
 * locates the drawing, asks before it opens a read-only file, then activates the document that is
 * already open or opens a new one. Both ways end in showSheetLayout, which looks the layout up in
 * the working database and records database and layout in the sheet, so the document must be
 * current by then.
 */
#include "markup/open_drawing.h"

#include "host/application_services.h"
#include "host/command_line.h"
#include "host/companions/project_service.h"
#include "host/documents.h"
#include "host/internet_proxy.h"
#include "host/user_interface.h"
#include "markup/alerts.h"
#include "markup/file_checks.h"
#include "markup/host_state.h"
#include "markup/recent_packages.h"
#include "markup/sheet_record.h"
#include "markup/source_drawing.h"
#include "os/file_system.h"
#include "os/text.h"

namespace {

using Mrdx::ErrorStatus;

// Names that differ only in case or separators mean one drawing, unless both files exist.
bool isSameDrawing(const std::u16string& first, const std::u16string& second) {
  if (os::exists(first) && os::exists(second)) return os::isSameFile(first, second);
  return isSameRecentPath(first, second);
}

MxApDocument* findOpenDocument(const std::u16string& path) {
  for (const auto& document : mxDocManagerPtr()->documents()) {
    if (isSameDrawing(document->fileName(), path)) return document.get();
  }
  return nullptr;
}

// A layout that has been renamed is still known by its handle.
const MxDbLayout* findSheetLayout(const MxKvSheetRecord& sheet, const MxDbDatabase& database) {
  const MxDbLayout* layout = database.findLayout(sheet.layoutName);
  // The name is tried first, and the handle only when no layout bears that name.
  return layout ? layout : database.findLayout(sheet.layoutHandle);
}

// Reads the drawing file itself, before any document is opened, to learn the layout's present
// name. A layout stored as "A" and since renamed "B" is found by its handle, and layoutName
// becomes "B". On failure neither the sheet nor layoutName is changed.
bool findLayoutInDrawingFile(const std::u16string& path, MxKvSheetRecord& sheet,
                             std::u16string& layoutName) {
  const auto database = MxDbDatabase::read(path);
  const MxDbLayout* layout = database ? findSheetLayout(sheet, *database) : nullptr;
  if (!layout) return false;
  layoutName = layout->name();
  sheet.layoutHandle = layout->handle();
  return true;
}

// The id that showSheetLayout recorded earlier goes first; name and handle serve when this
// database has no such layout.
const MxDbLayout* findLayoutInDatabase(const MxKvSheetRecord& sheet, const MxDbDatabase& database) {
  const MxDbLayout* shown = database.findLayout(sheet.layoutId);
  return shown ? shown : findSheetLayout(sheet, database);
}

bool setCurrentLayout(const std::u16string& name) {
  // Nothing is locked or switched when the layout is already current, whatever the case of its
  // name.
  if (os::equalsIgnoreCase(activeLayoutName(), name)) return true;
  const MxApDocumentLock lock(mxDocManagerPtr()->currentDocument());
  return host::setCurrentLayout(name) == ErrorStatus::Ok;
}

bool openDocument(const std::u16string& path, MxKvSheetRecord& sheet) {
  std::u16string layoutName;
  // A drawing that cannot be read, or lacks the layout, is never opened.
  if (!findLayoutInDrawingFile(path, sheet, layoutName)) return false;
  const host::WaitCursor waitCursor;
  const ErrorStatus status =
      isSdi() ? mxedSyncFileOpen(path) : mxDocManagerPtr()->openDocument({path, layoutName});
  // In single-document mode only the path is passed on, so the caller still has to make the layout
  // current.
  return status == ErrorStatus::Ok;
}

// Makes the sheet's layout current in the working drawing, and records both in the sheet.
bool showSheetLayout(MxKvSheetRecord& sheet) {
  MxDbDatabase* database = host::workingDatabase();
  const MxDbLayout* layout = database ? findLayoutInDatabase(sheet, *database) : nullptr;
  if (!layout || !setCurrentLayout(layout->name())) return false;
  // An overlay on another drawing would otherwise pass for one on this.
  if (sheet.layoutId != layout->objectId()) sheet.releaseDrawing(nullptr, {});
  // Reached only once the layout is current, so a failure above leaves the recorded database and
  // layout id as they were.
  sheet.database = database;
  sheet.layoutId = layout->objectId();
  return true;
}

bool openOrActivateDocument(const std::u16string& path, MxKvSheetRecord& sheet) {
  MxApDocument* document = findOpenDocument(path);
  if (document) mxDocManagerPtr()->activateDocument(*document);
  // A document found open skips openDocument, and showSheetLayout runs only if there is a document
  // to show it in.
  const bool shown = (document || openDocument(path, sheet)) && showSheetLayout(sheet);
  mxedPostCommandPrompt();
  return shown;
}

}  // namespace

bool openSheetDrawing(MxKvSheetRecord& sheet, const std::u16string& packagePath) {
  bool cancelled = false;
  if (!locateSourceDrawing(sheet, &cancelled, packagePath)) return false;

  const std::u16string path = host::localPath(sheet.drawingPath());
  host::lockProjectFile(sheet.drawingPath());
  // The question is put only for a drawing that is not open yet. Declining it ends the call with
  // no second alert.
  if (!findOpenDocument(path) && isReadOnlyFile(path) && !showAlert(Alert::OpenReadOnly, path)) {
    return false;
  }
  if (openOrActivateDocument(path, sheet)) return true;
  showAlert(Alert::DrawingNotOpened, sheet.layoutName);
  return false;
}

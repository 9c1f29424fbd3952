/*
 * Looks for the drawing behind a sheet and records what was found. `searchDrawing` tries its
 * candidates in a fixed order and the first existing file wins. `resolveSourcePath` merely reports
 * that file, while `locateSourceDrawing` writes it into the sheet and may ask the user first. The
 * file and folder it writes, placeholders included, are the stored path from which the next search
 * starts.
 */
#include "markup/source_drawing.h"

#include <optional>

#include "host/application_services.h"
#include "host/internet_proxy.h"
#include "markup/alerts.h"
#include "markup/choose_file.h"
#include "markup/file_details.h"
#include "markup/paths.h"
#include "markup/resources.h"
#include "markup/sheet_record.h"
#include "markup/text_helpers.h"
#include "os/file_system.h"

namespace {

// A remote file is fetched.
bool isFile(const std::u16string& path) {
  if (!host::isWebAddress(path)) return os::isFile(path);
  std::u16string local;
  // Success of the download is the test for existence, so asking about a web address can cost a
  // transfer. The local name is not needed here.
  return CProxyInet::GetProxyInet()->TransferFile(path, local, CProxyInet::Transfer::Download);
}

// A remote drawing is given by its address.
std::optional<std::u16string> searchDrawing(const MxKvSheetRecord& sheet,
                                            const std::u16string& basePath) {
  if (isFile(sheet.lsqDrawingName)) return sheet.lsqDrawingName;
  const std::u16string stored = sheet.drawingPath();
  if (isFile(stored)) return host::wholePath(stored);

  // A search that fails leaves a folder in the stored path, so the bare name is tried as well.
  for (const std::u16string& name : {stored, sheet.drawingFile}) {
    // For a package in C:\Jobs and a drawing file Plan.dwg, the second round looks for
    // C:\Jobs\Plan.dwg.
    const std::u16string besideBase = joinPath(os::systemFolderOf(basePath), name);
    if (isFile(besideBase)) return besideBase;
  }
  return mxedFindFile(stored);
}

std::optional<std::u16string> askForDrawing(const MxKvSheetRecord& sheet, bool& cancelled) {
  std::u16string path = sheet.drawingPath();
  // After an earlier search, a placeholder may stand where the folder would.
  const bool hasFolder = sheet.drawingFolder != loadResourceString(StringId::NotAvailable);
  // Declining the alert returns without touching `cancelled`, which is written only after the file
  // dialog. Callers must therefore set it beforehand.
  if (!showAlert(Alert::DrawingNotFound, hasFolder ? path : sheet.drawingFile)) return std::nullopt;
  cancelled = !browseForFile(path, BrowseMode::Drawing);
  return cancelled ? std::nullopt : std::optional(path);
}

}  // namespace

bool resolveSourcePath(const MxKvSheetRecord& sheet, const std::u16string& basePath,
                       std::u16string& path) {
  const auto found = searchDrawing(sheet, basePath);
  if (found) path = host::localPath(host::wholePath(*found));
  return found.has_value();
}

bool locateSourceDrawing(MxKvSheetRecord& sheet, bool* cancelled, const std::u16string& basePath) {
  auto found = searchDrawing(sheet, basePath);
  // A null `cancelled` means that the user must not be asked.
  if (!found && cancelled) found = askForDrawing(sheet, *cancelled);

  if (found) {
    splitPath(host::wholePath(*found), sheet.drawingFile, sheet.drawingFolder);
    describeFile(*found, sheet.drawingSize, sheet.drawingTime);
  } else {
    // With nothing found, the name from the sheet list replaces the stored one. The placeholder
    // fills in just what is still empty.
    if (!sheet.lsqDrawingName.empty()) {
      splitPath(sheet.lsqDrawingName, sheet.drawingFile, sheet.drawingFolder);
    }
    defaultTextIfEmpty(sheet.drawingFile);
    defaultTextIfEmpty(sheet.drawingFolder);
  }
  defaultTextIfEmpty(sheet.drawingSize);
  defaultTextIfEmpty(sheet.drawingTime);
  return found.has_value();
}

void setSheetSourceName(MxKvSheetRecord& sheet, const std::u16string& fileName) {
  // The name is set first because `drawingPath` joins it to the present folder for the search. If
  // that finds nothing, the old folder stays.
  sheet.drawingFile = fileName;
  if (const auto found = mxedFindFile(sheet.drawingPath())) {
    sheet.drawingFolder = os::systemFolderOf(*found);
  }
}

bool relocateSheet(MxKvSheetRecord& sheet, const std::u16string& path) {
  // The sheet's own database with a null layout matches in every case, so the release is
  // unconditional.
  sheet.releaseDrawing(sheet.database, {});
  // Republishing prefers this path, and it names the drawing that the sheet is leaving.
  sheet.openedDrawingPath.clear();
  // `searchDrawing` tries this name first, so an existing file at `path` wins over the stored
  // path.
  sheet.lsqDrawingName = path;
  return locateSourceDrawing(sheet, nullptr, u"");
}

/*
 * Brings a markup onto its drawing: opens the sheet's drawing, lays the overlay over it and moves
 * the view to what the markup shows. viewMarkup takes these steps in order and returns false at
 * the first that stops it, though a view that cannot be applied merely prints a message. The
 * overlay stays in the sheet record for the next call. applyMarkupView leaves the view it reached
 * in `savedView`, from which later calls and fillRememberedView start.
 */
#include "markup/view_markup.h"

#include <cmath>
#include <numeric>

#include "host/application_services.h"
#include "host/command_line.h"
#include "host/user_interface.h"
#include "markup/alerts.h"
#include "markup/host_state.h"
#include "markup/open_drawing.h"
#include "markup/overlay.h"
#include "markup/reactors.h"
#include "markup/resources.h"
#include "os/text.h"

using Mrdx::ErrorStatus;

namespace {

constexpr int kViewOperation = 179;

// The bits of a viewport's view mode.
constexpr int kPerspective = 0x01;
constexpr int kFrontClip = 0x02;
constexpr int kBackClip = 0x04;
// Read inverted: a clear bit sets `frontClipAtEye`. A view mode of 0x03 thus means perspective
// with a front clip at the eye.
constexpr int kFrontClipOffEye = 0x10;

ViewRect readViewRect(const MxDbViewTableRecord& view) {
  return {view.height, view.width, view.centre.x, view.centre.y};
}

ErrorStatus fillView(const MxDbKwxOverlay& overlay, const ViewRect& rect,
                     MxDbViewTableRecord& view) {
  // The overlay supplies the rest of the view, and only size and centre are replaced. On failure
  // the rectangle is not applied.
  const ErrorStatus status = overlay.getView(view);
  if (status != ErrorStatus::Ok) return status;
  view.height = rect.height;
  view.width = rect.width;
  view.centre = {rect.centreX, rect.centreY};
  return status;
}

// The part of the display that the reviewer was looking at.
std::optional<ViewRect> storedViewRect(const MxDbKwxOverlay& overlay,
                                       const MxKvMarkupRecord& markup) {
  MxGePoint3d corner;
  MxGePoint3d opposite;
  if (!overlay.convertView(markup.viewBox, corner, opposite)) return std::nullopt;
  const MxGePoint2d p1 = mxedTrans(corner);
  const MxGePoint2d p2 = mxedTrans(opposite);
  // The corners may come in either order: (10, 2) and (4, 6) give height 4, width 6 and centre (7,
  // 4).
  return ViewRect{std::abs(p2.y - p1.y), std::abs(p2.x - p1.x), std::midpoint(p1.x, p2.x),
                  std::midpoint(p1.y, p2.y)};
}

// False when the view is shaded and the user wants it to stay so.
bool ensureWireframe() {
  const auto view = mxedGetCurrentView();
  // Having no current view counts as wireframe, so nothing is asked.
  if (!view || view->renderMode == MxRenderMode::FlatWireframe ||
      view->renderMode == MxRenderMode::Wireframe) {
    return true;
  }
  if (!showAlert(Alert::ShadedView)) return false;
  mxgsSetRenderMode(currentViewportNumber(), MxRenderMode::FlatWireframe);
  return true;
}

bool makeOverlay(MxKvMarkupSetRecord& set, int sheetIndex, const std::u16string& markupLabel) {
  MxKvSheetRecord& sheet = set.sheets[sheetIndex];
  // The sheet's stored viewport comes back before the overlay is created. The result is ignored,
  // so a failure here does not stop the overlay.
  if (sheet.viewport.handle != CViewportData::kNoViewport) restoreSheetViewport(sheet.viewport);

  std::unique_ptr<MxDbKwxOverlay> overlay;
  // Sheets are counted from 0 here and from 1 in this call.
  if (!createMarkupOverlay(overlay, set.path, set.password, sheet.name, sheetIndex + 1,
                           sheet.drawingPath(), markupLabel)) {
    // Whatever was built is dropped before the alert opens.
    overlay.reset();
    showAlert(Alert::OverlayFailed, sheet.drawingPath());
    return false;
  }
  // Removing first keeps the reactor from being attached twice if it is there already.
  overlay->database()->removeReactor(&databaseReactor());
  overlay->database()->addReactor(&databaseReactor());
  sheet.overlay = std::move(overlay);
  return true;
}

}  // namespace

bool viewMarkup(MxKvMarkupManager& manager, MxKvSelectionPath path) {
  MxKvSheetRecord* sheet = manager.findSheet(path);
  if (!sheet) return false;
  MxKvMarkupSetRecord& set = manager.setAt(path.set);
  const host::WaitCursor waitCursor;

  if (sheet->lsqDrawingName.empty()) {
    // A sheet without a drawing is shown by itself, and the result is false because no overlay
    // comes of it. An unnamed sheet at index 2 goes by "3".
    ShowKwxSheet(set.path, sheet->name.empty() ? os::toDecimal(path.sheet + 1) : sheet->name);
    return false;
  }
  MxNqBlock guard;
  if (guard.Lockup(kViewOperation) != 0) {
    mxutPrintf(loadResourceString(StringId::SheetSetsBusy));
    return false;
  }
  if (!openSelectedSheetDrawing(manager, path)) return false;
  // Tested after the opening, so a sheet without markups still gets its drawing opened. The
  // `front()` below needs at least one markup.
  if (!sheetHasMarkups(*sheet)) {
    mxutPrintf(formatResourceString(StringId::SheetHasNoMarkups, {sheet->name}));
    return false;
  }
  if (isViewportInLayout()) mxedPspace();
  if (!ensureWireframe()) return false;

  MxKvMarkupRecord* selected = manager.findMarkup(path);
  // When the path names just a sheet, its first markup lends the overlay a label, but the view is
  // left alone.
  const MxKvMarkupRecord& named = selected ? *selected : sheet->markups.front();
  if (!sheet->overlay && !makeOverlay(set, path.sheet, named.label)) return false;
  if (selected && !applyMarkupView(sheet->overlay.get(), *selected)) {
    mxutPrintf(formatResourceString(StringId::MarkupHasNoView, {selected->label}));
  }

  if (manager.tab) {
    manager.tab->updateButtons(true);
    manager.tab->resetViewButtons();
  }
  return true;
}

bool openSelectedSheetDrawing(MxKvMarkupManager& manager, const MxKvSelectionPath& path) {
  MxKvSheetRecord* sheet = manager.findSheet(path);
  if (!sheet) return false;
  MxKvMarkupSetRecord& set = manager.setAt(path.set);
  if (!openSheetDrawing(*sheet, set.path)) return false;

  const std::u16string opened = sheet->drawingPath();
  set.setOpenedDrawingPath(opened, opened);
  if (manager.details) manager.details->refresh(false, false);
  return true;
}

bool applyMarkupView(const MxDbKwxOverlay* overlay, MxKvMarkupRecord& markup) {
  if (!overlay || !markup.viewParsed) return false;
  // A remembered view goes before the markup's own box, so a second visit returns to where the
  // first one ended.
  const auto rect = markup.savedView ? markup.savedView : storedViewRect(*overlay, markup);
  MxDbViewTableRecord view;
  if (!rect || fillView(*overlay, *rect, view) != ErrorStatus::Ok ||
      mxedSetCurrentView(view) != ErrorStatus::Ok) {
    return false;
  }
  // Reads back what the editor made of the request, or keeps the request if there is no current
  // view.
  markup.savedView = readViewRect(mxedGetCurrentView().value_or(view));
  return true;
}

ErrorStatus fillRememberedView(const MxDbKwxOverlay& overlay, MxDbViewTableRecord& view,
                               const MxKvMarkupRecord& markup) {
  // Unlike applyMarkupView this does not fall back on the markup's box and does not change the
  // display; it just fills `view`.
  return markup.savedView ? fillView(overlay, *markup.savedView, view) : ErrorStatus::NoSavedView;
}

bool restoreSheetViewport(const CViewportData& viewport) {
  // Setting a view names no viewport, so the right one has to be current first.
  if (mxedSetCurrentVPort(viewport.windnumber) != ErrorStatus::Ok) return false;
  // The record stores a height and a ratio: height 10 with ratio 1.5 makes the view 15 wide.
  const MxDbViewTableRecord view{
      .centre = {viewport.osctrx, viewport.osctry},
      .width = viewport.wdsar * viewport.osdsize,
      .height = viewport.osdsize,
      .target = {viewport.target[0], viewport.target[1], viewport.target[2]},
      .direction = {viewport.vwdir[0], viewport.vwdir[1], viewport.vwdir[2]},
      .twist = viewport.VIEWTWIST,
      .lensLength = viewport.lenslength,
      .frontClipDistance = viewport.frontz,
      .backClipDistance = viewport.backz,
      .perspective = (viewport.viewmode & kPerspective) != 0,
      .frontClip = (viewport.viewmode & kFrontClip) != 0,
      .backClip = (viewport.viewmode & kBackClip) != 0,
      .frontClipAtEye = (viewport.viewmode & kFrontClipOffEye) == 0};
  return mxedSetCurrentView(view) == ErrorStatus::Ok;
}

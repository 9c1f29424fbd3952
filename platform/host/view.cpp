/*
 * Reads and changes the view and the current viewport number stored in the active layout of the
 * working database. Each call looks that layout up again, so no pointer outlives a change of
 * document. Changes to the view pass through mxedSetCurrentView, which checks the numbers and asks
 * for the repaint.
 */
#include "host/view.h"

#include <algorithm>

#include "host/application_services.h"
#include "host/database.h"
#include "host/user_interface.h"

using Mrdx::ErrorStatus;

namespace {

MxDbLayout* currentLayout() {
  MxDbDatabase* database = host::workingDatabase();
  return database ? &database->activeLayout() : nullptr;
}

bool canBeShown(const MxDbViewTableRecord& view) {
  const double numbers[] = {view.centre.x, view.centre.y, view.width, view.height,
                            view.target.x, view.target.y, view.twist};
  // One extent may be zero, but not both: 5 by 0 passes, 0 by 0 does not. Finiteness is tested
  // first because NaN would make min and max unreliable.
  return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }) &&
         std::min(view.width, view.height) >= 0 && std::max(view.width, view.height) > 0;
}

}  // namespace

// Moves to the target before turning; the other order would give another point. With the target
// (1, 1) and a quarter turn, the point (2, 1) becomes (1, 0) and then about (0, 1).
MxGePoint2d MxDbViewTableRecord::worldToDisplay(const MxGePoint3d& point) const {
  const double x = point.x - target.x;
  const double y = point.y - target.y;
  return {x * std::cos(twist) - y * std::sin(twist), x * std::sin(twist) + y * std::cos(twist)};
}

std::optional<MxDbViewTableRecord> mxedGetCurrentView() {
  const MxDbLayout* layout = currentLayout();
  return layout ? std::optional(layout->view) : std::nullopt;
}

ErrorStatus mxedSetCurrentView(const MxDbViewTableRecord& view) {
  MxDbLayout* layout = currentLayout();
  if (!layout) return ErrorStatus::NoDocument;
  if (!canBeShown(view)) return ErrorStatus::InvalidInput;
  layout->view = view;
  host::userInterface().repaintDrawing();
  return ErrorStatus::Ok;
}

ErrorStatus mxedSetCurrentVPort(int number) {
  MxDbLayout* layout = currentLayout();
  if (!layout) return ErrorStatus::NoDocument;
  const int lowest =
      layout->isModel() ? MxDbLayout::kFirstModelViewport : MxDbLayout::kPaperViewport;
  if (number < lowest) return ErrorStatus::InvalidInput;
  layout->currentViewport = number;
  return ErrorStatus::Ok;
}

ErrorStatus mxedPspace() { return mxedSetCurrentVPort(MxDbLayout::kPaperViewport); }

ErrorStatus mxgsSetRenderMode(int viewport, MxRenderMode mode) {
  const MxDbLayout* layout = currentLayout();
  // Having no document also answers NotFound here, not NoDocument.
  if (!layout || layout->currentViewport != viewport) return ErrorStatus::NotFound;
  MxDbViewTableRecord view = layout->view;
  view.renderMode = mode;
  return mxedSetCurrentView(view);
}

MxGePoint2d mxedTrans(const MxGePoint3d& world) {
  return mxedGetCurrentView().value_or(MxDbViewTableRecord{}).worldToDisplay(world);
}

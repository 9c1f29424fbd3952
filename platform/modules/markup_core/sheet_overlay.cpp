/*
 * Builds the picture of labelled frames that lies over a layout, from views copied in at
 * construction. Three flags steer picture(): one hides everything, the other two choose frames and
 * package graphics separately. The layout is kept by id and looked up on each use, so its removal
 * yields null instead of a dangling pointer.
 */
#include "modules/markup_core/sheet_overlay.h"

#include <algorithm>
#include <cmath>

#include "host/user_interface.h"

SheetOverlay::SheetOverlay(MxDbDatabase& database, const MxDbLayout& layout,
                           std::vector<MarkupView> views)
    : MxDbKwxOverlay(database, layout.objectId()), views_(std::move(views)) {}

// A repaint is only asked for here; it happens once the overlay has gone.
SheetOverlay::~SheetOverlay() { host::userInterface().repaintDrawing(); }

const MxDbLayout* SheetOverlay::layout() const {
  return database() ? database()->findLayout(layoutId()) : nullptr;
}

MxDbEntity::Picture SheetOverlay::picture() const {
  Picture picture{.showsPackageGraphics = shown_ && packageGraphics_};
  if (!shown_ || !redlines_) return picture;
  for (const MarkupView& view : views_) {
    Frame frame{.label = view.label};
    // A view that does not convert loses its frame without affecting the others.
    if (convertView(view.numbers, frame.corner, frame.oppositeCorner)) {
      picture.frames.push_back(std::move(frame));
    }
  }
  return picture;
}

std::u16string SheetOverlay::layoutName() const { return layout() ? layout()->name() : u""; }

bool SheetOverlay::convertView(const std::array<double, 4>& numbers, MxGePoint3d& first,
                               MxGePoint3d& second) const {
  // Both corners are written even when the answer is false. Coinciding corners, such as 0, 0, 0,
  // 0, are refused because they span no frame.
  first = {numbers[0], numbers[1]};
  second = {numbers[2], numbers[3]};
  return std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); }) &&
         !first.isEqualTo(second);
}

Mrdx::ErrorStatus SheetOverlay::getView(MxDbViewTableRecord& view) const {
  if (!layout()) return Mrdx::ErrorStatus::NotFound;
  view = layout()->view;
  return Mrdx::ErrorStatus::Ok;
}

// Leaves the other two flags alone, so show() brings back the same selection.
void SheetOverlay::hide() { shown_ = false; }

void SheetOverlay::setDisplay(bool redlines, bool packageGraphics) {
  redlines_ = redlines;
  packageGraphics_ = packageGraphics;
}

void SheetOverlay::show() { shown_ = true; }

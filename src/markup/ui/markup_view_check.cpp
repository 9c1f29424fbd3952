/*
 * Compares the view remembered for a markup with the one the host shows now, field by field and
 * then by layout. Whatever cannot be read counts as changed.
 */
#include "markup/ui/markup_view_check.h"

#include "host/companions/markup_core.h"
#include "host/view.h"
#include "markup/host_state.h"
#include "markup/view_markup.h"

namespace {

// The difference is relative, with a limit near 1.4e-8: 1000 and 1000.000001 give 1e-12 / 2e6 =
// 5e-19 and are equal, while 0 and 1e-9 give 1 and are not. Testing a == b first avoids 0 / 0.
bool nearlyEqual(double a, double b) {
  return a == b || (a - b) * (a - b) / (a * a + b * b) < 1e-16;
}

bool sameView(const MxDbViewTableRecord& a, const MxDbViewTableRecord& b) {
  using View = MxDbViewTableRecord;
  for (const auto number : {&View::height, &View::width, &View::twist, &View::lensLength,
                            &View::frontClipDistance, &View::backClipDistance}) {
    if (!nearlyEqual(a.*number, b.*number)) return false;
  }
  for (const auto flag :
       {&View::perspective, &View::frontClip, &View::backClip, &View::frontClipAtEye}) {
    if (a.*flag != b.*flag) return false;
  }
  return a.centre.isEqualTo(b.centre) && a.target.isEqualTo(b.target) &&
         a.direction.isEqualTo(b.direction) && a.renderMode == b.renderMode;
}

}  // namespace

bool markupViewChanged(const MxKvMarkupRecord& markup, const MxDbKwxOverlay* overlay) {
  MxDbViewTableRecord saved;
  if (!overlay || fillRememberedView(*overlay, saved, markup) != Mrdx::ErrorStatus::Ok) return true;
  const std::optional<MxDbViewTableRecord> current = mxedGetCurrentView();
  return !current || !sameView(saved, *current) || overlay->layoutName() != activeLayoutName();
}

/*
 * Creates the overlays that show markups on a drawing, and switches what they and the drawing
 * itself display. An overlay is made on whichever layout is active, so the sheet's layout must be
 * made current first. Both visibility functions finish by giving the focus back to the frame and
 * repainting the drawing.
 */
#include "markup/overlay.h"

#include "host/application_services.h"
#include "host/documents.h"
#include "host/user_interface.h"
#include "markup/host_state.h"
#include "markup/set_record.h"

namespace {

void handBackToDrawing() {
  host::focusFrame();
  host::userInterface().repaintDrawing();
}

}  // namespace

bool createMarkupOverlay(std::unique_ptr<MxDbKwxOverlay>& overlay,
                         const std::u16string& packagePath, const std::u16string& password,
                         const std::u16string& sheetName, int sheetNumber,
                         const std::u16string& drawingPath, const std::u16string& markupLabel) {
  const host::WaitCursor waitCursor;
  const MxApDocumentLock lock(mxDocManagerPtr()->currentDocument());
  const MxKwxMarkupIdentifier identifier{.packagePath = packagePath,
                                         .password = password,
                                         .sheetName = sheetName,
                                         .drawingPath = drawingPath,
                                         .layoutName = activeLayoutName(),
                                         .markupLabel = markupLabel,
                                         .sheetNumber = sheetNumber};
  return CreateMarkup(identifier, overlay) == Mrdx::ErrorStatus::Ok;
}

void setOverlayVisibility(const std::vector<MxKvMarkupSetRecord>& sets, bool showRedline,
                          bool showPackageGraphics) {
  if (isViewportInLayout()) mxedPspace();
  if (showPackageGraphics) cancelActiveCommand();
  for (const MxKvMarkupSetRecord& set : sets) {
    for (const MxKvSheetRecord& sheet : set.sheets) {
      // A sheet whose overlay has not been made is passed over.
      if (!sheet.overlay) continue;
      // Each overlay is hidden before its display changes, and shown again only if something is
      // left to show. With showRedline false and showPackageGraphics true it is hidden, set to
      // package graphics alone and shown; with both false it stays hidden.
      sheet.overlay->hide();
      if (!showRedline && !showPackageGraphics) continue;
      sheet.overlay->setDisplay(showRedline, showPackageGraphics);
      sheet.overlay->show();
    }
  }
  handBackToDrawing();
}

bool setDrawingVisibility(bool visible) {
  if (!visible) cancelActiveCommand();
  const Mrdx::ErrorStatus status = SetMrdxVisibility(visible, host::workingDatabase());
  // Done whether or not the switch succeeded; the status is reported afterwards.
  handBackToDrawing();
  return status == Mrdx::ErrorStatus::Ok;
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/companions/markup_core.h"

struct MxKvMarkupSetRecord;

// Has the markup core make a sheet's overlay on the active layout. `sheetNumber` counts from 1.
bool createMarkupOverlay(std::unique_ptr<MxDbKwxOverlay>& overlay,
                         const std::u16string& packagePath, const std::u16string& password,
                         const std::u16string& sheetName, int sheetNumber,
                         const std::u16string& drawingPath, const std::u16string& markupLabel);

// Chooses what the overlays of all sheets show. Showing package graphics cancels the command that
// is running.
void setOverlayVisibility(const std::vector<MxKvMarkupSetRecord>& sets, bool showRedline,
                          bool showPackageGraphics);

// Shows or hides the working drawing's own graphics. Hiding cancels the command that is running.
bool setDrawingVisibility(bool visible);

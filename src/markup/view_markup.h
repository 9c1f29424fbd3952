#pragma once

#include "host/status.h"
#include "host/view.h"
#include "markup/manager.h"

// Shows a sheet's markups on its drawing and, when `path` names a markup, goes to that markup's
// view. A sheet without a known drawing goes to the host's package viewer instead, which gives
// false like every failure. The user is told of each, by an alert or on the command line.
bool viewMarkup(MxKvMarkupManager& manager, MxKvSelectionPath path);

// True when the sheet's drawing is open and current afterwards.
bool openSelectedSheetDrawing(MxKvMarkupManager& manager, const MxKvSelectionPath& path);

// Sets the host's view to the markup's and remembers what the host then shows. False, with the
// view unchanged, without an overlay or a usable saved view.
bool applyMarkupView(const MxDbKwxOverlay* overlay, MxKvMarkupRecord& markup);

// The view that the host showed when the markup's view was last applied. NoSavedView before that.
Mrdx::ErrorStatus fillRememberedView(const MxDbKwxOverlay& overlay, MxDbViewTableRecord& view,
                                     const MxKvMarkupRecord& markup);

// Shows the view through which the sheet was published. True when the host accepted it.
bool restoreSheetViewport(const CViewportData& viewport);

#include "markup/palette_commands.h"

#include <algorithm>
#include <utility>

#include "host/application_services.h"
#include "host/editor.h"
#include "markup/choose_file.h"
#include "markup/control_id.h"
#include "markup/manager.h"
#include "markup/module_state.h"
#include "markup/palette_window.h"

namespace {

constexpr std::u16string_view markupPaletteToolId = u"{9403002C-2B99-4281-B9DD-F708E0858542}";

// The palette set, or null before its first showing.
PaletteWindow* paletteSet() { return moduleState().paletteSet.get(); }

}  // namespace

void setPaletteFactory(PaletteFactory factory) {
  moduleState().paletteFactory = std::move(factory);
}

host::Rect defaultPaletteRect(const host::Rect& frame, int screenHeight) {
  constexpr int kLeastWidth = 227;
  constexpr int kLeastHeight = 250;
  constexpr int kTallScreen = 1024;
  constexpr int kBelowFrameTop = 4;

  const int height = std::max(screenHeight / 2, kLeastHeight);
  const int width = std::max(screenHeight < kTallScreen ? height * 3 / 5 : height / 2, kLeastWidth);
  const int top = frame.top + kBelowFrameTop;
  return {frame.left, top, frame.left + width, top + height};
}

bool createMarkupPalette(host::Frame& frame) {
  ModuleState& state = moduleState();
  if (state.paletteSet && state.paletteSet->hasWindow()) return true;
  if (!state.paletteSet && state.paletteFactory) state.paletteSet = state.paletteFactory();
  PaletteWindow* const markupPaletteSet = state.paletteSet.get();
  if (!markupPaletteSet || !markupPaletteSet->create(frame)) return false;

  markupPaletteSet->registerTool(markupPaletteToolId, u"MARKUP");
  markupPaletteSet->restorePlacement(defaultPaletteRect(frame.windowRect(), frame.screenHeight()));
  frame.takeFocus();
  return true;
}

bool showPaletteSet(host::Frame& frame) {
  if (!createMarkupPalette(frame)) return false;
  PaletteWindow* const markupPaletteSet = paletteSet();
  markupPaletteSet->setShown(true);
  if (markupPaletteSet->floats() && markupPaletteSet->rollsUpByItself())
    markupPaletteSet->rollOut();
  return true;
}

void showMarkupPalette(bool open) {
  host::Frame* frame = mxedGetMrdxFrame();
  if (!frame) return;

  if (open) {
    for (std::u16string path; choosePackagePath(path);) {
      showPaletteSet(*frame);
      std::u16string password;
      if (MxKvMarkupManager::get().openPackage(path, password)) break;
    }
  } else {
    showPaletteSet(*frame);
  }
  if (isPaletteVisible() && !isPaletteStateSet()) ZURSetState(1);
}

void closePalette() {
  MxKvMarkupManager& manager = MxKvMarkupManager::get();
  if (isPaletteVisible()) {
    manager.saveAllModifiedSets();
    paletteSet()->setShown(false);
  }
  ZURSetState(0);
  if (!manager.tab || !manager.tab->isButtonPressed(static_cast<int>(ControlId::ViewDrawing))) {
    SetMrdxVisibility(true, host::workingDatabase());
  }
  manager.releaseDrawing(nullptr, {});
}

bool isPaletteVisible() {
  const PaletteWindow* markupPaletteSet = paletteSet();
  return markupPaletteSet && markupPaletteSet->hasWindow() && markupPaletteSet->isShown();
}

bool isPaletteStateSet() { return mxedGetVar(host::variable::kPaletteState).value_or(0) != 0; }

void destroyPaletteAndManager() {
  moduleState().paletteSet.reset();
  MxKvMarkupManager::destroy();
}

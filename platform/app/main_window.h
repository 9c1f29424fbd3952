#pragma once

#include <functional>

#include "host/user_interface.h"
#include "ui/palette_frame.h"

namespace app {

class CommandLineView;
class DrawingArea;

// The host's main window: a drawing area above a command line, with palettes docked at the sides.
class MainWindow : public ui::PaletteFrame, public host::Frame {
 public:
  MainWindow();

  host::Rect windowRect() const override;
  int screenHeight() const override;
  void takeFocus() override;

  // Shows the current drawing anew, and names it in the title.
  void showDrawing();
  // Asks whether to quit although work may be unsaved. Staying is the default.
  bool confirmQuit();

  CommandLineView& commandLine() const { return *commandLine_; }

  // Asked when the window is to close.
  std::function<bool()> mayClose;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The frame offers no list of its palettes: they are shown by their commands.
  QMenu* createPopupMenu() override { return nullptr; }

 private:
  DrawingArea* drawingArea_;
  CommandLineView* commandLine_;
};

}  // namespace app

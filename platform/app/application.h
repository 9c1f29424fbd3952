#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/window_interface.h"
#include "host/session.h"
#include "os/text_metrics.h"

namespace app {

struct StartOptions {
  std::vector<std::u16string> files;  // Packages and drawings.
  bool showPalette = false;
};

// One run of the host with its window: start-up, the menus' actions, and quitting.
//
// Needs a QApplication. The run is over when the window has closed.
class Application {
 public:
  Application();

  // Shows the window with an empty drawing, loads the markup module, brings back the palettes of
  // the last run and opens the files.
  void start(const StartOptions& options);

  MainWindow& window() { return window_; }

 private:
  void addMenus();
  void runCommand(std::u16string_view name);
  void openFile(const std::u16string& name);
  void chooseDrawing();
  void openDrawing(const std::u16string& path);
  void closeDrawing();
  void tell(const std::u16string& text);
  void loadWorkspace();
  bool saveWorkspace();
  bool prepareToQuit();

  MainWindow window_;
  WindowInterface interface_{window_};
  os::ScopedTextMeasurer textMeasurer_;
  // Last: its modules' windows go before the main window does.
  host::Session session_;
};

}  // namespace app

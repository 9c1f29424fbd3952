#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/quit_signal_watcher.h"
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
// Needs a QApplication. The run is over when the window has closed. A signal that asks the host to
// end starts the same quit as the menu's; a second one while that quit runs ends the host at once.
class Application {
 public:
  Application();

  // Shows the window with an empty drawing, loads the markup module, brings back the palettes of
  // the last run and opens the files.
  void start(const StartOptions& options);

  MainWindow& window() { return window_; }

  // The number of the signal that ended the run, or 0.
  int quitSignal() const { return quitSignal_; }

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
  bool stay();
  void quitOnSignal(const os::QuitSignal& signal);
  void quitWhenNoDialogShows();

  MainWindow window_;
  WindowInterface interface_{window_};
  os::ScopedTextMeasurer textMeasurer_;
  // Last: its modules' windows go before the main window does.
  host::Session session_;
  int quitSignal_ = 0;  // Set while a quit that a signal asked for runs.
  std::chrono::steady_clock::duration quitSignalArrival_{};
  QuitSignalWatcher signals_{[this](const os::QuitSignal& signal) { quitOnSignal(signal); }};
};

}  // namespace app

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/lost_display.h"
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
// end starts the same quit as the menu's; a second one while a quit runs, the menu's or a signal's,
// ends the host at once. A display that goes away ends the host too, with status 1, after the
// quit's saves.
class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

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
  enum class Saved {
    All,
    WithAlerts,  // Some work may be unsaved, as the alerts said.
    Refused,     // A document stays open.
  };
  Saved saveWork();
  bool prepareToQuit();
  bool stay();
  void quitOnSignal(const os::QuitSignal& signal);
  void quitWhenNoDialogShows();
  void quitWithoutDisplay();

  enum class Quit {
    None,
    Running,  // Its saves and questions are under way.
    Done,     // The window closes: nothing is left to save.
  };

  // First, so that it goes last: a signal that comes after the quit, such as the rest of a burst,
  // waits unread instead of ending the host in the middle of its teardown.
  QuitSignalWatcher signals_{[this](const os::QuitSignal& signal) { quitOnSignal(signal); }};
  MainWindow window_;
  WindowInterface interface_{window_};
  os::ScopedTextMeasurer textMeasurer_;
  // Last: its modules' windows go before the main window does.
  host::Session session_;
  Quit quit_ = Quit::None;
  int quitSignal_ = 0;  // Set while a quit that a signal asked for runs.
  std::chrono::steady_clock::duration quitSignalArrival_{};
  // Made once all that start-up makes is made, and gone before any of it.
  std::optional<LostDisplay> lostDisplay_;
};

}  // namespace app

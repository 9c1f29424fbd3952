#include "app/lost_display.h"

#include <QGuiApplication>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "os/quit_signals.h"
#include "os/temporary.h"

// Last: the X headers define macros that clash with Qt's names.
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace app {
namespace {

// What Qt's X11 plugin says just before it ends the process for a broken connection.
constexpr char kBrokenConnection[] = "The X11 connection broke";

// Plain values only, so that no destructor of them runs at exit.
struct Catch {
  std::atomic<LostDisplay*> armed{nullptr};
  std::atomic<bool> saving{false};
  XIOErrorHandler previousIOError = nullptr;
  QtMessageHandler previousMessages = nullptr;
};
Catch state;

// The X library cannot go on once it has found the connection broken, so the call that found it
// never returns.
int onIOError(Display* display) {
  if (LostDisplay* armed = state.armed.load()) armed->catchFailure();
  return state.previousIOError ? state.previousIOError(display) : 0;
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (state.previousMessages) state.previousMessages(type, context, message);
  if (type != QtWarningMsg || !message.startsWith(QLatin1String(kBrokenConnection))) return;
  if (LostDisplay* armed = state.armed.load()) armed->catchFailure();
}

void onExit() {
  LostDisplay* armed = state.armed.load();
  if (!armed || !armed->hasFailed()) return;
  // The handler goes off the list as it runs; back on it, it meets every later exit() too.
  static_cast<void>(std::atexit(onExit));
  armed->catchFailure();
}

[[noreturn]] void waitForTheEnd() {
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

// What a save left half done can never be finished: remove what it leaves, and say so.
[[noreturn]] void endAtOnce() {
  os::removeUnfinishedFiles();
  os::removeTemporaryFolder();
  std::cerr << "mrdx: the display has gone, and some changes may not have been saved.\n";
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

LostDisplay::LostDisplay(std::function<void()> save) : save_(std::move(save)) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || state.armed.load()) return;
  static const bool registered = std::atexit(onExit) == 0;
  if (!registered) return;
  connection_ = x11->connection();
  state.previousIOError = XSetIOErrorHandler(onIOError);
  state.previousMessages = qInstallMessageHandler(onMessage);
  state.armed = this;
}

LostDisplay::~LostDisplay() {
  LostDisplay* self = this;
  if (!state.armed.compare_exchange_strong(self, nullptr)) return;
  qInstallMessageHandler(state.previousMessages);
  XSetIOErrorHandler(state.previousIOError);
}

bool LostDisplay::hasFailed() const { return xcb_connection_has_error(connection_) != 0; }

void LostDisplay::catchFailure() {
  if (!hasFailed()) return;
  // The save needs the window's thread, which the broken connection ends soon.
  if (std::this_thread::get_id() != thread_) waitForTheEnd();
  if (state.saving.exchange(true)) endAtOnce();
  saveAndEnd();
}

void LostDisplay::saveAndEnd() {
  save_();
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace app

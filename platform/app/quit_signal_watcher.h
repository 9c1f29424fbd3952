#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

#include "os/quit_signals.h"

namespace app {

// Hands each signal that asks the host to end (SIGTERM, SIGHUP, SIGINT) to `onSignal` on the event
// loop, nested ones such as a dialog's included. While it lives, those signals do not end the
// process by themselves.
class QuitSignalWatcher : public QObject {
 public:
  explicit QuitSignalWatcher(std::function<void(const os::QuitSignal&)> onSignal);

 private:
  os::QuitSignals signals_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void(const os::QuitSignal&)> onSignal_;
};

}  // namespace app

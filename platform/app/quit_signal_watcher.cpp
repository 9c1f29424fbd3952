#include "app/quit_signal_watcher.h"

#include <QTimer>

namespace app {

QuitSignalWatcher::QuitSignalWatcher(std::function<void(const os::QuitSignal&)> onSignal)
    : onSignal_(std::move(onSignal)) {
  if (signals_.descriptor() < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(signals_.descriptor(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    // Answered once the notifier is done, since the answer may run a dialog's loop, in which the
    // notifier must be free to report the next signal.
    for (os::QuitSignal signal = signals_.take(); signal.number != 0; signal = signals_.take()) {
      QTimer::singleShot(0, this, [this, signal] { onSignal_(signal); });
    }
  });
}

}  // namespace app

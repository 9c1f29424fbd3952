#pragma once

#include <chrono>

// The signals by which a terminal, a desktop or a user asks a process to end: SIGTERM, SIGHUP and
// SIGINT. They are turned into requests that the event loop answers, where anything may be done.
namespace os {

struct QuitSignal {
  int number = 0;  // 0 when none waited
  std::chrono::steady_clock::duration arrival{};
};

// While it lives, each of the three signals writes its number to a pipe, whose reading end the
// event loop watches, instead of ending the process. Should the loop not take them, a fourth
// signal still waiting ends the process as the signal would by default. A signal that the process
// was started with ignoring stays ignored. One at a time; the old dispositions come back when it
// goes.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  // Readable while a signal waits; -1 when the signals could not be caught, and then they end the
  // process as before.
  int descriptor() const { return readEnd_; }
  // The oldest waiting signal, with the time it came. Never blocks.
  QuitSignal take();

 private:
  int readEnd_ = -1;
};

// Ends the process at once, as that signal does by default, after removing the temporary folder.
[[noreturn]] void endBySignal(int signal);

}  // namespace os

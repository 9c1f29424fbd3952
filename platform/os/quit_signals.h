#pragma once

#include <chrono>

#include "os/path.h"

// The signals by which a terminal, a desktop or a user asks a process to end: SIGTERM, SIGHUP and
// SIGINT. They are turned into requests that the event loop answers, where anything may be done.
namespace os {

struct QuitSignal {
  int number = 0;  // 0 when none waited
  std::chrono::steady_clock::duration arrival{};
};

// While it lives, each of the three signals writes its number to a pipe, whose reading end the
// event loop watches, instead of ending the process. However many come, each is a request that
// waits there. Only a loop that has stopped reading loses its say: a signal that comes while an
// earlier one has waited unread for `stuckAfter`, and no `UnfinishedFile` lives, ends the process
// as that signal would by default. A signal that the process was started with ignoring stays
// ignored. One at a time; the old dispositions come back when it goes.
class QuitSignals {
 public:
  static constexpr std::chrono::milliseconds kStuckLoop{10'000};

  explicit QuitSignals(std::chrono::milliseconds stuckAfter = kStuckLoop);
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

// A file being written that must end whole or not at all, such as a new package before it takes
// the old one's place. While one lives, no signal ends the process at once, however long it keeps
// the loop from reading: the work finishes first. Should the process end at once all the same, the
// file goes with it. Made and ended on one thread, at most a few at a time.
class UnfinishedFile {
 public:
  explicit UnfinishedFile(PathView path);
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;
  ~UnfinishedFile();

 private:
  int slot_ = -1;
};

// Removes the files of the living `UnfinishedFile`s, for a process that ends without running its
// destructors.
void removeUnfinishedFiles();

// Ends the process at once, as that signal does by default, after removing the unfinished files
// and the temporary folder.
[[noreturn]] void endBySignal(int signal);

}  // namespace os

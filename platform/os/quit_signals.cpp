#include "os/quit_signals.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>

#include "os/temporary.h"

namespace os {
namespace {

constexpr std::array kQuitSignals = {SIGTERM, SIGHUP, SIGINT};
// One of each may come at once, before the event loop looks: a closed terminal, a logout and a
// Ctrl+C. More than that waiting means that no one reads the pipe.
constexpr int kMostWaiting = static_cast<int>(kQuitSignals.size());

// What the handler writes, in one piece, since it is shorter than a pipe's atomic write.
struct Arrival {
  int32_t number = 0;
  timespec time{};
};

// Shared with the handler, which may use nothing else.
int writeEnd = -1;
std::atomic<int> waiting{0};
static_assert(std::atomic<int>::is_always_lock_free);

std::array<struct sigaction, kQuitSignals.size()> previous{};

// Also called by the handler, in which the signal is blocked until the handler returns: it is
// unblocked here, or it would stay pending while the process exits with a plain failure.
[[noreturn]] void endByDefault(int signal) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  raise(signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  _exit(EXIT_FAILURE);
}

extern "C" void onQuitSignal(int signal) {
  const int savedError = errno;
  if (waiting.fetch_add(1) >= kMostWaiting) endByDefault(signal);
  Arrival arrival{.number = signal};
  // The clock of std::chrono::steady_clock, which the handler may not call.
  clock_gettime(CLOCK_MONOTONIC, &arrival.time);
  // The pipe does not block; a full one already holds requests enough.
  [[maybe_unused]] const ssize_t written = write(writeEnd, &arrival, sizeof arrival);
  errno = savedError;
}

}  // namespace

QuitSignals::QuitSignals() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  readEnd_ = ends[0];
  writeEnd = ends[1];
  waiting = 0;

  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : kQuitSignals) sigaddset(&action.sa_mask, signal);
  action.sa_flags = SA_RESTART;
  for (size_t index = 0; index < kQuitSignals.size(); ++index) {
    sigaction(kQuitSignals[index], &action, &previous[index]);
    // Whoever started the process asked it to live on, as "nohup" does.
    if (previous[index].sa_handler == SIG_IGN)
      sigaction(kQuitSignals[index], &previous[index], nullptr);
  }
}

QuitSignals::~QuitSignals() {
  if (readEnd_ < 0) return;
  for (size_t index = 0; index < kQuitSignals.size(); ++index) {
    sigaction(kQuitSignals[index], &previous[index], nullptr);
  }
  close(readEnd_);
  close(writeEnd);
  writeEnd = -1;
}

QuitSignal QuitSignals::take() {
  Arrival arrival;
  if (readEnd_ < 0 || read(readEnd_, &arrival, sizeof arrival) != sizeof arrival) return {};
  waiting.fetch_sub(1);
  return {arrival.number, std::chrono::seconds(arrival.time.tv_sec) +
                              std::chrono::nanoseconds(arrival.time.tv_nsec)};
}

void endBySignal(int signal) {
  removeTemporaryFolder();
  endByDefault(signal);
}

}  // namespace os

#include "os/quit_signals.h"

#include <fcntl.h>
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
// More signals than this waiting means that no one reads the pipe.
constexpr int kMostWaiting = 2;

// Shared with the handler, which may use nothing else.
int writeEnd = -1;
std::atomic<int> waiting{0};
static_assert(std::atomic<int>::is_always_lock_free);

std::array<struct sigaction, kQuitSignals.size()> previous{};

[[noreturn]] void endByDefault(int signal) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
  raise(signal);
  _exit(EXIT_FAILURE);
}

extern "C" void onQuitSignal(int signal) {
  const int savedError = errno;
  if (waiting.fetch_add(1) >= kMostWaiting) endByDefault(signal);
  const auto number = static_cast<uint8_t>(signal);
  // The pipe does not block; a full one already holds requests enough.
  [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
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

int QuitSignals::take() {
  uint8_t number = 0;
  if (readEnd_ < 0 || read(readEnd_, &number, 1) != 1) return 0;
  waiting.fetch_sub(1);
  return number;
}

void endBySignal(int signal) {
  removeTemporaryFolder();
  endByDefault(signal);
}

}  // namespace os

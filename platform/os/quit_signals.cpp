#include "os/quit_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "os/temporary.h"
#include "os/text.h"

namespace os {
namespace {

constexpr std::array kQuitSignals = {SIGTERM, SIGHUP, SIGINT};
constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

// What the handler writes, in one piece, since it is shorter than a pipe's atomic write.
struct Arrival {
  int32_t number = 0;
  timespec time{};
};

// Shared with the handler, which may use nothing else.
int writeEnd = -1;
int64_t stuckAfterNanoseconds = 0;
// When the oldest signal that no one has read yet came, or 0. The loop clears it as it reads, and
// the end of an unfinished file sets it anew, since the loop could not read while the file was
// written.
std::atomic<int64_t> waitingSince{0};
// The living unfinished files. Only those that have a slot are named, for their removal.
std::atomic<int> unfinishedCount{0};
constexpr int kNamedUnfinishedFiles = 4;
std::array<std::atomic<bool>, kNamedUnfinishedFiles> slotIsUsed{};
std::array<std::array<char, PATH_MAX>, kNamedUnfinishedFiles> slotPath{};
static_assert(std::atomic<int64_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

std::array<struct sigaction, kQuitSignals.size()> previous{};

int64_t nanoseconds(const timespec& time) {
  return static_cast<int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// The clock of std::chrono::steady_clock, which the handler may not call.
timespec monotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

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

// A loop that reads takes each signal at once, and one that runs a dialog reads too: only one that
// has not read a request for so long has stopped, unless a file that must end whole holds it.
extern "C" void onQuitSignal(int signal) {
  const int savedError = errno;
  Arrival arrival{.number = signal, .time = monotonicNow()};
  // Before the write, so that a loop that reads the signal clears the time after it is set.
  int64_t since = 0;
  if (!waitingSince.compare_exchange_strong(since, nanoseconds(arrival.time)) &&
      unfinishedCount.load() == 0 && nanoseconds(arrival.time) - since >= stuckAfterNanoseconds) {
    endByDefault(signal);
  }
  // The pipe does not block; a full one already holds requests enough.
  [[maybe_unused]] const ssize_t written = write(writeEnd, &arrival, sizeof arrival);
  errno = savedError;
}

}  // namespace

QuitSignals::QuitSignals(std::chrono::milliseconds stuckAfter) {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  readEnd_ = ends[0];
  writeEnd = ends[1];
  stuckAfterNanoseconds = std::chrono::nanoseconds(stuckAfter).count();
  waitingSince = 0;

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
  // Before the read: a signal that comes between the two is read now or notified anew.
  waitingSince = 0;
  Arrival arrival;
  if (readEnd_ < 0 || read(readEnd_, &arrival, sizeof arrival) != sizeof arrival) return {};
  return {arrival.number, std::chrono::seconds(arrival.time.tv_sec) +
                              std::chrono::nanoseconds(arrival.time.tv_nsec)};
}

UnfinishedFile::UnfinishedFile(PathView path) {
  ++unfinishedCount;
  const std::string name = toSystemPath(path);
  if (name.size() >= PATH_MAX) return;
  for (int slot = 0; slot < kNamedUnfinishedFiles; ++slot) {
    if (slotIsUsed[slot]) continue;
    std::memcpy(slotPath[slot].data(), name.c_str(), name.size() + 1);
    slotIsUsed[slot] = true;
    slot_ = slot;
    return;
  }
}

UnfinishedFile::~UnfinishedFile() {
  if (slot_ >= 0) slotIsUsed[slot_] = false;
  int64_t since = waitingSince;
  if (since != 0) waitingSince.compare_exchange_strong(since, nanoseconds(monotonicNow()));
  --unfinishedCount;
}

void removeUnfinishedFiles() {
  for (int slot = 0; slot < kNamedUnfinishedFiles; ++slot) {
    if (slotIsUsed[slot]) unlink(slotPath[slot].data());
  }
}

void endBySignal(int signal) {
  removeUnfinishedFiles();
  removeTemporaryFolder();
  endByDefault(signal);
}

}  // namespace os

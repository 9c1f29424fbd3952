#include "os/quit_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace os {
namespace {

int takeAll(QuitSignals& signals) {
  int taken = 0;
  while (signals.take().number != 0) ++taken;
  return taken;
}

// A closed terminal, a logout and a Ctrl+C may all come before the event loop looks: that is one
// request, which the loop still gets to answer.
TEST(QuitSignals, TakeOneOfEachAtOnceAsRequests) {
  EXPECT_EXIT(
      {
        QuitSignals signals;
        for (const int signal : {SIGHUP, SIGINT, SIGTERM}) raise(signal);
        std::exit(takeAll(signals) == 3 ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

// Signals that pile up mean that no one reads them: the process ends as the last one would end
// it, so that whoever started it sees the signal.
TEST(QuitSignals, EndTheProcessBySignalWhenNoOneTakesThem) {
  EXPECT_EXIT(
      {
        QuitSignals signals;
        for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGTERM}) raise(signal);
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
}  // namespace os

#include "os/quit_signals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "os/file_system.h"
#include "support/temp_dir.h"

namespace os {
namespace {

using std::chrono::milliseconds;

// Short, so that a test can wait it out; a busy machine only makes the waits longer.
constexpr milliseconds kStuckAfter(100);
constexpr milliseconds kLongerThanStuck = kStuckAfter * 3;

int takeAll(QuitSignals& signals) {
  int taken = 0;
  while (signals.take().number != 0) ++taken;
  return taken;
}

// A closed terminal, a logout and a Ctrl+C, each sent three times, may all come before the event
// loop looks: the loop still gets to answer them.
TEST(QuitSignals, TakeABurstAsRequests) {
  EXPECT_EXIT(
      {
        QuitSignals signals(kStuckAfter);
        for (int round = 0; round < 3; ++round) {
          for (const int signal : {SIGHUP, SIGINT, SIGTERM}) raise(signal);
        }
        std::exit(takeAll(signals) == 9 ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

// Only a signal that comes while an earlier one has waited unread that long ends the process, as
// that signal would by default, so that whoever started it sees the signal. A loop that reads, or
// one that writes a file that must end whole, is never taken for stopped.
TEST(QuitSignals, EndTheProcessBySignalOnlyWhenTheLoopHasStoppedReading) {
  EXPECT_EXIT(
      {
        QuitSignals signals(kStuckAfter);
        raise(SIGHUP);
        std::this_thread::sleep_for(kLongerThanStuck);
        raise(SIGTERM);
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
  EXPECT_EXIT(
      {
        QuitSignals signals(kStuckAfter);
        raise(SIGHUP);
        const int taken = takeAll(signals);
        std::this_thread::sleep_for(kLongerThanStuck);
        raise(SIGTERM);
        std::exit(taken + takeAll(signals) == 2 ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        QuitSignals signals(kStuckAfter);
        {
          const UnfinishedFile saving(u"package.kwx");
          raise(SIGHUP);
          std::this_thread::sleep_for(kLongerThanStuck);
          raise(SIGTERM);
        }
        // The loop could not read while the file was written: it may now.
        raise(SIGINT);
        std::exit(takeAll(signals) == 3 ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

TEST(QuitSignals, AnEndAtOnceTakesTheUnfinishedFilesWithIt) {
  const support::TempDir folder;
  const Path unfinished = folder.write(u"_markup1", "half");
  const Path finished = folder.write(u"_markup2", "whole");
  EXPECT_EXIT(
      {
        { const UnfinishedFile done(finished); }
        const UnfinishedFile writing(unfinished);
        endBySignal(SIGINT);
      },
      testing::KilledBySignal(SIGINT), "");
  EXPECT_TRUE(isMissing(unfinished));
  EXPECT_FALSE(isMissing(finished));
}

}  // namespace
}  // namespace os

#pragma once

#include <functional>
#include <string_view>

// Timing, and the rows of the table that scripts/bench prints.
namespace bench {

// The least processor time, in seconds, that one of `runs` calls took. Processor time stays nearly
// the same when the machine is busy.
double seconds(const std::function<void()>& work, int runs = 5);

// The most memory that the process has held so far, in megabytes.
double peakMegabytes();

// Makes the memory held now the peak, so that the next figure is that of the work after it. Where
// that is not possible the peak stays, and later figures can only be too high.
void resetPeak();

// Prints a figure that should not pass `bar`, and whether it does.
void report(std::string_view measure, double figure, double bar, std::string_view unit = "x");

// Prints a figure that has no bar.
void note(std::string_view measure, double figure, std::string_view unit);

// Ends the benchmark when its own work went wrong: a figure for a failure would mean nothing.
void require(bool condition, std::string_view what);

}  // namespace bench

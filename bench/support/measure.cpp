/*
 * Takes processor time and peak memory from the system and prints figures as table rows on
 * standard output; a failed requirement ends the process.
 */
#include "measure.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>

namespace bench {
namespace {

std::ostream& row(std::string_view measure, double figure, std::string_view unit) {
  return std::cout << std::fixed << std::setprecision(2) << "| " << measure << " | " << figure
                   << ' ' << unit << " | " << std::defaultfloat << std::setprecision(4);
}

}  // namespace

double seconds(const std::function<void()>& work, int runs) {
  // Stays infinite when runs is zero or less.
  double least = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) {
    const std::clock_t start = std::clock();
    work();
    least = std::min(least, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return least;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// If the file cannot be opened, the stream drops the write without an error.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void report(std::string_view measure, double figure, double bar, std::string_view unit) {
  row(measure, figure, unit) << bar << ' ' << unit << " | " << (figure <= bar ? "met" : "missed")
                             << " |" << std::endl;
}

void note(std::string_view measure, double figure, std::string_view unit) {
  row(measure, figure, unit) << "| |" << std::endl;
}

void require(bool condition, std::string_view what) {
  if (condition) return;
  std::cerr << "benchmark failed: " << what << '\n';
  std::exit(EXIT_FAILURE);
}

}  // namespace bench

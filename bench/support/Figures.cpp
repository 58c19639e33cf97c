/*
 * Keeps named benchmark figures in one process-wide list, prints them, and times callbacks. Report
 * overwrites a figure that has the same name, so the last value wins while the first report's
 * position is kept; PrintFigures prints them in that order.
 */
#include "support/Figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

namespace bench {
namespace {
std::vector<std::pair<std::string, double>>& figures() {
  static std::vector<std::pair<std::string, double>> all;
  return all;
}
}  // namespace

void Report(const std::string& name, double value) {
  for (auto& [n, v] : figures())
    if (n == name) {
      v = value;
      return;
    }
  figures().emplace_back(name, value);
}

void PrintFigures() {
  for (const auto& [n, v] : figures()) std::printf("%s: %.4g\n", n.c_str(), v);
  std::fflush(stdout);
}

double MedianSeconds(int runs, void (*once)(void*), void* context) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    once(context);
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  // After sorting, this picks index size/2, so four runs yield the third-smallest time.
  return times[times.size() / 2];
}

double ThreadCpuSeconds() {
  timespec now{};
  // Counts only this thread's CPU time, so sleeps and waits on other threads add nothing.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace bench

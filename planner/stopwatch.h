#ifndef GLIDE_PLANNER_STOPWATCH_H
#define GLIDE_PLANNER_STOPWATCH_H

// Seconds on the steady clock, lap by lap: the planning run times its steps
// with it, and the benchmark what lies around the run.

#include <chrono>

class Stopwatch {
public:
  Stopwatch() : start(std::chrono::steady_clock::now()) {}
  // Seconds since the last lap (or the start).
  double lap() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - start).count();
    start = now;
    return seconds;
  }

private:
  std::chrono::steady_clock::time_point start;
};

#endif

// Times the room check of find_input_problem on corridors with side rooms
// of growing size: plain (a simple outline, one sweep), with a pocket that
// touches the outline at one point (not simple, so searched for where it
// meets itself), and with side rooms on both sides and the pocket. Prints
// the least of `--runs` runs (3 by default) per size and the growth over
// the size before. It is not a test.
//
//   room_check_bench [--sizes 1000,2000,4000,8000] [--runs 3]
//
// The sizes are about the room's vertex count.

#include "bench/side_room_corridors.h"
#include "planner/input_checks.h"
#include "planner/stopwatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

double time_check(const Polygon_2& room, int runs, std::string& verdict) {
  const std::vector<Point_2> square = {Point_2(0, 0), Point_2(0.2, 0),
                                       Point_2(0.2, 0.2), Point_2(0, 0.2)};
  const Polygon_2 small(square.begin(), square.end());
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    Stopwatch watch;
    verdict = find_input_problem(room, {}, small, Point_2(5, 0.5),
                                 Point_2(5, 2.5));
    best = std::min(best, watch.lap());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {1000, 2000, 4000, 8000};
  int runs = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--sizes") {
      sizes.clear();
      std::istringstream in(value);
      std::string item;
      while (std::getline(in, item, ',')) sizes.push_back(std::atoi(item.c_str()));
    } else if (arg == "--runs") {
      runs = std::max(1, std::atoi(value.c_str()));
    } else {
      std::fprintf(stderr, "usage: room_check_bench [--sizes N,...] [--runs R]\n");
      return 1;
    }
  }
  struct Kind {
    const char* name;
    bool both_sides, pocket;
  };
  const Kind kinds[] = {{"plain", false, false},
                        {"touching", false, true},
                        {"both-sides", true, true}};
  std::printf("%-11s %9s %10s %7s  %s\n", "corridor", "vertices", "seconds",
              "growth", "verdict");
  for (const Kind& kind : kinds) {
    double before = 0;
    for (int size : sizes) {
      const int strips = std::max(1, (size - 8) / (kind.both_sides ? 8 : 4));
      const Polygon_2 room =
          side_room_corridor(strips, kind.both_sides, kind.pocket);
      std::string verdict;
      const double seconds = time_check(room, runs, verdict);
      char growth[32] = "";
      if (before > 0) std::snprintf(growth, sizeof growth, "%.2f", seconds / before);
      std::printf("%-11s %9zu %10.4f %7s  %s\n", kind.name, room.size(), seconds,
                  growth, verdict.empty() ? "a room" : verdict.c_str());
      before = seconds;
    }
  }
  return 0;
}

// The time of Duoglide's written path (the doubles chosen for a planned
// path and its legs checked, written_path) against the robot's vertex
// count: a 100 x 60 room with 20 convex obstacles and a nearly round robot
// of n vertices, one unit across. With --old, also the former check that
// located every point of the path in the decomposed arrangement and
// walked every leg through it. With --write-problems DIR, each size's
// problem is also written there as DIR/robot-N.txt in Duoglide's text with
// a room, for timing the program itself.

#include "apps/two_robot/path_text.h"
#include "planner/path_clearance.h"
#include "planner/planning_steps.h"
#include "planner/stopwatch.h"
#include "planner/written_path.h"

#include <CGAL/Random.h>
#include <CGAL/convex_hull_2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

Polygon_2 rectangle(double x0, double y0, double x1, double y1) {
  Polygon_2 p;
  p.push_back(Point_2(x0, y0));
  p.push_back(Point_2(x1, y0));
  p.push_back(Point_2(x1, y1));
  p.push_back(Point_2(x0, y1));
  return p;
}

// Five columns and four rows of cells 20 x 15, each with the hull of six
// random points in its middle 10 x 7.
std::vector<Polygon_2> obstacles_in_grid() {
  CGAL::Random random(7);
  std::vector<Polygon_2> obstacles;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j) {
      std::vector<Point_2> points;
      for (int k = 0; k < 6; ++k)
        points.push_back(Point_2(i * 20 + 5 + random.get_double(0, 10),
                                 j * 15 + 4 + random.get_double(0, 7)));
      Polygon_2 hull;
      CGAL::convex_hull_2(points.begin(), points.end(),
                          std::back_inserter(hull.container()));
      obstacles.push_back(hull);
    }
  return obstacles;
}

Polygon_2 round_robot(int n) {
  Polygon_2 robot;
  const double pi = std::acos(-1.0);
  for (int k = 0; k < n; ++k)
    robot.push_back(Point_2(0.5 * std::cos(2 * pi * k / n),
                            0.5 * std::sin(2 * pi * k / n)));
  return robot;
}

void write_polygon(std::ostream& out, const Polygon_2& p) {
  out << p.size();
  for (const Point_2& q : p.container())
    out << "  " << CGAL::to_double(q.x()) << " " << CGAL::to_double(q.y());
  out << "\n";
}

std::vector<int> parse_sizes(const std::string& text) {
  std::vector<int> sizes;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) sizes.push_back(std::stoi(item));
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {8, 32, 125, 250, 500, 1000, 2000};
  bool old_check = false;
  std::string problems_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--sizes" && i + 1 < argc) {
      sizes = parse_sizes(argv[++i]);
    } else if (arg == "--old") {
      old_check = true;
    } else if (arg == "--write-problems" && i + 1 < argc) {
      problems_dir = argv[++i];
    } else {
      std::cerr << "usage: written_path_bench [--sizes N,N,...] [--old] "
                   "[--write-problems DIR]\n";
      return 1;
    }
  }

  const Polygon_2 room = rectangle(0, 0, 100, 60);
  const std::vector<Polygon_2> obstacles = obstacles_in_grid();
  const Point_2 source(2, 2), target(98, 58);
  std::cout << "robot  path  plan (s)  written (s)  share";
  if (old_check) std::cout << "  former check (s)";
  std::cout << "\n";
  for (const int n : sizes) {
    const Polygon_2 robot = round_robot(n);
    if (!problems_dir.empty()) {
      std::ofstream out(problems_dir + "/robot-" + std::to_string(n) + ".txt");
      out << std::setprecision(std::numeric_limits<double>::max_digits10);
      write_polygon(out, room);
      out << obstacles.size() << "\n";
      for (const Polygon_2& o : obstacles) write_polygon(out, o);
      write_polygon(out, robot);
      out << "2 2\n98 58\n";
    }
    Planning_steps steps;
    std::ostringstream messages;
    plan_steps(robot, obstacles, room, source, target, messages, steps);
    Stopwatch watch;
    const Written_path written =
        written_path(steps.arrangement, steps.cells, steps.path);
    const double seconds = watch.lap();
    std::printf("%5d %5zu %9.3f %12.4f %6.3f", n, steps.path.size(),
                steps.seconds.total(), seconds,
                seconds / steps.seconds.total());
    if (!written.clear) std::printf("  (refused)");
    if (old_check) {
      watch.lap();
      path_in_free_cells(steps.arrangement, steps.cells,
                         duoglide::written_points(steps.path));
      std::printf(" %17.3f", watch.lap());
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}

// libFuzzer target: arbitrary bytes through both readers, the input checks
// and, for small problems that pass them, the planner and the smoothing.
// A failed library check, a crash, a hang or a path that collides is a
// finding.
//
// The first byte selects the reader: the exact reader, or the double reader
// with or without a room; the rest is the problem text. Or it selects a
// floor plan: the rest then shapes an orthogonal room (the heights of its
// columns above and below the x-axis) and a staircase robot (its number of
// steps), the inputs that a convex partition finds hardest. Every planned
// scene is also split into the convex pieces that the windows draw.

#include "apps/two_robot/globals.h"
#include "apps/two_robot/smooth_path.h"
#include "apps/two_robot/two_robot_reader.h"
#include "planner/input_checks.h"
#include "planner/planning_steps.h"
#include "planner/problem_input.h"
#include "planner/written_path.h"
#include "tests/support/collision_check.h"
#include "viewer/scene.h"

#include <CGAL/Random.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <sstream>
#include <string>

namespace {

// Keeps each run fast: planning cost grows with the vertex count and with
// the length of the exact coordinates.
const std::size_t max_vertices = 48;
const std::size_t max_obstacles = 8;
const std::size_t max_bits = 96;

std::size_t bits(const Number_type& x) {
  return mpz_sizeinbase(mpq_numref(x.mpq()), 2) +
         mpz_sizeinbase(mpq_denref(x.mpq()), 2);
}

bool small_point(const Point_2& p) {
  return bits(p.x()) <= max_bits && bits(p.y()) <= max_bits;
}

bool small_polygon(const Polygon_2& polygon, std::size_t& vertices) {
  vertices += polygon.size();
  for (const Point_2& p : polygon.vertices())
    if (!small_point(p)) return false;
  return true;
}

bool small_problem(const Polygon_2& room, const std::vector<Polygon_2>& obstacles,
                   const Polygon_2& robot, const Point_2& s, const Point_2& t) {
  if (obstacles.size() > max_obstacles) return false;
  std::size_t vertices = 0;
  if (!small_polygon(room, vertices) || !small_polygon(robot, vertices))
    return false;
  for (const Polygon_2& o : obstacles)
    if (!small_polygon(o, vertices)) return false;
  return vertices <= max_vertices && small_point(s) && small_point(t);
}

void check_path(const Polygon_2& room, const std::vector<Polygon_2>& obstacles,
                const Polygon_2& robot, const std::vector<Point_2>& path,
                const char* what) {
  if (path.size() < 2) return;
  // The check needs a simple room outline; the planner accepts any.
  if (!room.is_empty() && !room.is_simple()) return;
  std::string fault = find_path_collision(room, obstacles, robot, path);
  if (!fault.empty()) {
    std::fprintf(stderr, "%s path collides: %s\n", what, fault.c_str());
    std::abort();
  }
}

// An orthogonal room of columns 2 wide whose top and bottom walls step to
// heights taken from the bytes, and a staircase robot one unit across whose
// step count the first byte gives; source and target in the end columns.
void floor_plan_problem(const uint8_t* data, size_t size, Polygon_2& room,
                        Polygon_2& robot, Point_2& source, Point_2& target) {
  const int steps = data[0] % 8 + 1;
  robot.push_back(Point_2(0, 0));
  robot.push_back(Point_2(0, 1));
  for (int i = 1; i <= steps; ++i) {
    robot.push_back(Point_2(Number_type(-i, steps), Number_type(steps - i + 1, steps)));
    if (i < steps)
      robot.push_back(Point_2(Number_type(-i, steps), Number_type(steps - i, steps)));
  }
  robot.push_back(Point_2(-1, 0));

  const std::size_t columns = std::min<std::size_t>((size - 1) / 2, 12);
  if (columns == 0) return;
  std::vector<int> top, bottom;
  for (std::size_t i = 0; i < columns; ++i) {
    top.push_back(data[1 + 2 * i] % 6 + 1);
    bottom.push_back(-(data[2 + 2 * i] % 4));
  }
  const int width = 2 * int(columns);
  for (std::size_t i = 0; i < columns; ++i) {  // bottom, left to right
    room.push_back(Point_2(2 * int(i), bottom[i]));
    room.push_back(Point_2(2 * int(i) + 2, bottom[i]));
  }
  for (std::size_t i = columns; i-- > 0;) {  // top, right to left
    room.push_back(Point_2(2 * int(i) + 2, top[i]));
    room.push_back(Point_2(2 * int(i), top[i]));
  }
  // Consecutive equal heights give collinear vertices, which stay.
  source = Point_2(Number_type(3, 2), Number_type(1, 4));
  target = Point_2(Number_type(2 * width - 1, 2), Number_type(1, 4));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  const int mode = data[0] % 4;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1,
                                    size - 1));

  Polygon_2 room, robot;
  std::vector<Polygon_2> obstacles;
  Point_2 source(CGAL::ORIGIN), target(CGAL::ORIGIN);
  if (mode == 0) {
    Read_report report;
    Problem_input input = read_problem(in, report);
    if (report.has_issue) return 0;
    room = input.get_room();
    obstacles = input.get_obstacles();
    robot = input.get_robot();
    source = input.get_source();
    target = input.get_target();
  } else if (mode == 3) {
    if (size < 2) return 0;
    floor_plan_problem(data + 1, size - 1, room, robot, source, target);
  } else {
    duoglide::has_room = mode == 1;
    Read_issue issue;
    if (!duoglide::read_input(in, room, obstacles, robot, source, target, issue))
      return 0;
  }

  if (!find_input_problem(room, obstacles, robot, source, target).empty())
    return 0;
  if (!small_problem(room, obstacles, robot, source, target)) return 0;

  std::ostringstream messages;
  Planning_steps steps;
  plan_steps(robot, obstacles, room, source, target, messages, steps);
  check_path(room, obstacles, robot, steps.path, "planned");
  if (steps.path.size() != 1) {
    std::list<Region_drawable> scene;
    add_scene(obstacles, robot, source, steps.c_obstacles, steps.free_regions,
              true, scene);
  }

  if (steps.path.size() >= 3) {
    CGAL::Random random(static_cast<unsigned>(size));
    std::vector<Point_2> smoothed = steps.path;
    duoglide::smooth_path(smoothed, steps.undecomposed, random);
    if (smoothed.front() != steps.path.front() ||
        smoothed.back() != steps.path.back()) {
      std::fprintf(stderr, "smoothing moved an end point\n");
      std::abort();
    }
    check_path(room, obstacles, robot, smoothed, "smoothed");
  }

  // Duoglide's written path: the exact ends and doubles between them that
  // must clear as they are, smoothed or not.
  if (steps.path.size() >= 2) {
    const Written_path written =
        written_path(steps.arrangement, steps.cells, steps.path);
    if (written.clear) {
      check_path(room, obstacles, robot, written.points, "written");
      CGAL::Random random(static_cast<unsigned>(size) + 1);
      std::vector<Point_2> smoothed = written.points;
      duoglide::smooth_path(smoothed, steps.undecomposed, random);
      check_path(room, obstacles, robot, smoothed, "written and smoothed");
    }
  }
  return 0;
}

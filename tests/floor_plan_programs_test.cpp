// The built programs on floor-plan rooms (outlines of unions of grid
// rectangles) with staircase robots, the most common inputs of a planner
// and the ones on which the sweep-based convex partition failed: Duoglide
// plans each and writes a clear path or says that there is none, Sologlide
// and Duoglide's window show each scene; no run ends in an internal error.

#include "planner/path_planner_algorithm.h"
#include "planner/polygon_interior.h"
#include "tests/support/collision_check.h"
#include "tests/support/partition_shapes.h"
#include "tests/support/path_text_reading.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Floor_plan_case {
  std::string text;
  Polygon_2 room, robot;
  Point_2 source, target;
};

void write_polygon(std::ostream& out, const Polygon_2& p) {
  out << p.size();
  for (const Point_2& v : p.container())
    out << " " << CGAL::to_double(v.x()) << " " << CGAL::to_double(v.y());
  out << "\n";
}

// Room: a floor plan of cells 4 wide; robot: a staircase of 2 to 6 steps of
// a quarter unit; source in the first cell, target inside the last free
// region, which may or may not be the source's.
Floor_plan_case floor_plan_case(unsigned seed) {
  Floor_plan_case c;
  const int cells = 10;
  c.room = random_floor_plan(seed, cells, 6 + seed % 5, true).outer_boundary();
  for (Polygon_2::Vertex_iterator v = c.room.vertices_begin();
       v != c.room.vertices_end(); ++v)
    *v = Point_2(v->x() * 4, v->y() * 4);
  c.robot = staircase(2 + seed % 5);
  for (Polygon_2::Vertex_iterator v = c.robot.vertices_begin();
       v != c.robot.vertices_end(); ++v)
    *v = Point_2(v->x() / 4, v->y() / 4);
  c.source = Point_2(4 * (cells / 2) + 3, 4 * (cells / 2) + 1);

  Polygon_2 reflected;
  for (const Point_2& v : c.robot.container())
    reflected.push_back(Point_2(-v.x(), -v.y()));
  if (!reflected.is_counterclockwise_oriented()) reflected.reverse_orientation();
  std::vector<Polygon_2> free_regions;
  add_room_walls(reflected, c.room, free_regions);
  c.target = free_regions.empty() ? c.source : interior_point(free_regions.back());

  std::ostringstream out;
  out.precision(17);
  write_polygon(out, c.room);
  out << "0\n";
  write_polygon(out, c.robot);
  out << c.source << "\n" << c.target << "\n";
  c.text = out.str();
  return c;
}

std::vector<Point_2> exact_path(const std::string& text) {
  std::vector<std::pair<double, double>> doubles;
  std::vector<Point_2> points;
  if (read_path_text(text, doubles))
    for (const auto& p : doubles) points.push_back(Point_2(p.first, p.second));
  return points;
}

// 30 problems for Duoglide's text, the first 16 of them in the windows.
const unsigned text_seeds = 30;
const unsigned window_seeds = 16;

TEST(FloorPlanPrograms, DuoglidePlansEveryFloorPlanWithAStaircaseRobot) {
  const std::string duoglide = programs_dir() + "/duoglide";
  if (programs_dir().empty())
    GTEST_SKIP() << "GLIDE_BIN does not name the programs' directory";
  // Under ctest GLIDE_BIN is set: a program that is not there is a fault.
  ASSERT_TRUE(executable(duoglide))
      << "duoglide is not built in " << programs_dir();
  Temporary_directory dir;
  ASSERT_FALSE(dir.path().empty());
  int paths = 0;
  for (unsigned seed = 1; seed <= text_seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Floor_plan_case c = floor_plan_case(seed);
    const std::string file = dir.write("problem.txt", c.text);
    Started_program run({duoglide, "-R", "-I", file}, "", dir.path());
    ASSERT_TRUE(run.wait_for_exit(120)) << "duoglide still runs";
    EXPECT_EQ(run.err(), "") << c.text;
    if (run.exit_code() == 1) {
      // No path: the line that says so, nothing else.
      std::ostringstream line;
      line << "There is no path from " << c.source << " to " << c.target << "\n";
      EXPECT_EQ(run.out(), line.str());
      continue;
    }
    EXPECT_EQ(run.exit_code(), 0) << c.text;
    const std::vector<Point_2> path = exact_path(run.out());
    ASSERT_GE(path.size(), 2u) << run.out();
    EXPECT_EQ(path.front(), c.source);
    EXPECT_EQ(path.back(), c.target);
    EXPECT_EQ(find_path_collision(c.room, {}, c.robot, path), "");
    ++paths;
  }
  EXPECT_GT(paths, 0);
}

// Both windows: each program keeps its window open (or, in Sologlide, says
// that there is no path), with nothing on standard error.
TEST(FloorPlanPrograms, BothWindowsShowEveryFloorPlanWithAStaircaseRobot) {
  const std::string sologlide = programs_dir() + "/sologlide";
  const std::string duoglide = programs_dir() + "/duoglide";
  if (programs_dir().empty())
    GTEST_SKIP() << "GLIDE_BIN does not name the programs' directory";
  // Under ctest GLIDE_BIN is set: a program that is not there is a fault.
  ASSERT_TRUE(executable(sologlide))
      << "sologlide is not built in " << programs_dir();
  ASSERT_TRUE(executable(duoglide))
      << "duoglide is not built in " << programs_dir();
  Temporary_directory dir;
  ASSERT_FALSE(dir.path().empty());
  Xvfb_screen screen(dir.path());
  if (screen.display().empty()) GTEST_SKIP() << "no Xvfb";
  for (unsigned seed = 1; seed <= window_seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Floor_plan_case c = floor_plan_case(seed);
    const std::string file = dir.write("problem.txt", c.text);
    for (const bool solo : {true, false}) {
      SCOPED_TRACE(solo ? "sologlide" : "duoglide -R -G");
      const std::vector<std::string> args =
          solo ? std::vector<std::string>{sologlide, "-I", file}
               : std::vector<std::string>{duoglide, "-R", "-G", "-I", file};
      Started_program run(args, screen.display(), dir.path());
      const bool idle = run.wait_until_idle(120);
      EXPECT_EQ(run.err(), "") << c.text;
      if (!idle && run.exited() && run.exit_code() == 1) {
        std::ostringstream line;
        if (solo)
          line << "There is no path from source to target\n";
        else
          line << "There is no path from " << c.source << " to " << c.target
               << "\n";
        EXPECT_EQ(run.out(), line.str()) << c.text;
        continue;
      }
      EXPECT_TRUE(idle) << "no window kept open: exit code " << run.exit_code()
                        << "\n" << run.out() << run.err() << c.text;
      run.stop();
    }
  }
}

}  // namespace

// Seeded generated problems of small size, each planned as Sologlide plans
// (the exact text, its reader, the planner object) and as Duoglide plans (the
// text with doubles, its reader, the planning steps, the smoothing). Every
// path, smoothed or not, is checked exactly: the robot swept along each leg
// stays in the room and enters no obstacle. Every "no path" is checked
// against an independent exact computation of the free space's connected
// parts. A few problems also go through the built programs.

#include "apps/two_robot/globals.h"
#include "apps/two_robot/path_text.h"
#include "apps/two_robot/smooth_path.h"
#include "apps/two_robot/two_robot_reader.h"
#include "bench/problem_generator.h"
#include "planner/input_checks.h"
#include "planner/written_path.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "tests/support/collision_check.h"
#include "tests/support/far_scenes.h"
#include "tests/support/free_space.h"
#include "tests/support/path_text_reading.h"
#include "tests/support/problem_files.h"
#include "tests/support/program_run.h"
#include "tests/support/shapes.h"

#include <gtest/gtest.h>

#include <CGAL/Random.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// ---- The problems ----------------------------------------------------------

struct Family {
  const char* name;  // also the test's name
  Generator_options options;
  unsigned seeds;
  // No room: its walls become bars of obstacles around it, and in every
  // third problem the top bar has a gap wider than the robot.
  bool bars_for_walls = false;
  // Not 0: the problem moved out to this offset, `units` doubles there to
  // one unit of the generated problem, so that its cells are a few doubles
  // wide (see far_scenes.h).
  double far_out = 0;
  int units = 0;
};

// The family's name stands for it in test listings.
void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

Generator_options options(int obstacles, Robot_shape robot, Room_shape room,
                          double across_walls, double near_doors = 0,
                          int walls = 1) {
  Generator_options o;
  o.obstacles = obstacles;
  o.robot = robot;
  o.room = room;
  o.across_walls = across_walls;
  o.near_doors = near_doors;
  o.walls = walls;
  return o;
}

// Convex and non-convex robots (the L's reference point lies outside it),
// rectangular, notched and walled rooms, obstacles on and across the outer
// walls and at the doors. The walled families are those with problems that
// have no path: a door lower than the robot, or closed by obstacles.
const Family families[] = {
    {"SquareInRectangle", options(6, Robot_shape::square, Room_shape::rectangle, 0.5), 30},
    {"TriangleInNotchedRoom", options(6, Robot_shape::triangle, Room_shape::notched, 0.4), 30},
    {"LInNotchedRoom", options(6, Robot_shape::l_shape, Room_shape::notched, 0.4), 30},
    {"SquareThroughOneDoor", options(4, Robot_shape::square, Room_shape::walled, 0.2, 0.4), 50},
    {"TriangleThroughOneDoor", options(4, Robot_shape::triangle, Room_shape::walled, 0.2, 0.4), 50},
    {"LThroughOneDoor", options(4, Robot_shape::l_shape, Room_shape::walled, 0.2, 0.4), 50},
    {"SquareThroughTwoDoors", options(5, Robot_shape::square, Room_shape::walled, 0.2, 0.5, 2), 30},
    {"LThroughTwoDoors", options(5, Robot_shape::l_shape, Room_shape::walled, 0.2, 0.5, 2), 30},
    {"SquareInBarsWithoutRoom", options(6, Robot_shape::square, Room_shape::rectangle, 0.4), 30, true},
    {"LInBarsWithoutRoom", options(6, Robot_shape::l_shape, Room_shape::rectangle, 0.4), 30, true},
    {"TriangleThroughOneDoorAt1e9", options(4, Robot_shape::triangle, Room_shape::walled, 0.2, 0.4), 30, false, 1e9, 2},
    {"LThroughOneDoorAt1e16", options(4, Robot_shape::l_shape, Room_shape::walled, 0.2, 0.4), 30, false, 1e16, 2},
    {"TriangleThroughOneDoorAt1e20", options(4, Robot_shape::triangle, Room_shape::walled, 0.2, 0.4), 30, false, 1e20, 3},
};

// The generated problem without its room: bars one unit thick along the
// outside of the rectangular room enclose what the room held, or, with a
// gap of three units in the top bar, enclose nothing.
void put_bars_for_walls(Problem_input& problem, bool gap) {
  const CGAL::Bbox_2 room = problem.get_room().bbox();
  const double x0 = room.xmin(), y0 = room.ymin();
  const double x1 = room.xmax(), y1 = room.ymax();
  std::vector<Polygon_2> obstacles = problem.get_obstacles();
  obstacles.push_back(rectangle(x0 - 1, y0 - 1, x1 + 1, y0));
  obstacles.push_back(rectangle(x0 - 1, y0 - 1, x0, y1 + 1));
  obstacles.push_back(rectangle(x1, y0 - 1, x1 + 1, y1 + 1));
  if (gap) {
    const double middle = std::floor((x0 + x1) / 2);
    obstacles.push_back(rectangle(x0 - 1, y1, middle - 1.5, y1 + 1));
    obstacles.push_back(rectangle(middle + 1.5, y1, x1 + 1, y1 + 1));
  } else {
    obstacles.push_back(rectangle(x0 - 1, y1, x1 + 1, y1 + 1));
  }
  problem.set_obstacles(obstacles);
  problem.set_room(Polygon_2());
}

Problem_input family_problem(const Family& family, unsigned seed) {
  Generator_options o = family.options;
  o.seed = seed;
  Problem_input problem = generate_problem(o);
  if (family.bars_for_walls) put_bars_for_walls(problem, seed % 3 == 0);
  if (family.far_out == 0) return problem;
  // A problem that rounding to the coarse grid spoils gives way to the next
  // of other seeds.
  Problem_input far;
  for (unsigned k = 1;
       !move_far_out(problem, family.far_out, family.units, far) && k < 50; ++k) {
    o.seed = seed + 1000 * k;
    problem = generate_problem(o);
  }
  return far;
}

// ---- Planning as each program does -------------------------------------------

// Standard output caught while the object lives.
class Caught_output {
public:
  Caught_output() : saved(std::cout.rdbuf(text.rdbuf())) {}
  ~Caught_output() { std::cout.rdbuf(saved); }
  std::string str() const { return text.str(); }

private:
  std::ostringstream text;
  std::streambuf* saved;
};

const char* const not_free_line = "Source or target are not in free space!\n";

// Sologlide's road: the exact text, its reader, the input checks, the
// planner object. Returns the path of the result record; for the no-path
// record, the single source point, after checking the record and the line.
std::vector<Point_2> plan_as_sologlide(const Problem_input& generated) {
  std::istringstream text(exact_problem_text(generated));
  Read_report report;
  report.opened = true;
  const Problem_input problem = read_problem(text, report);
  EXPECT_EQ(report.message("the exact text"), "");
  EXPECT_TRUE(problem == generated) << "the exact text reads back otherwise";
  EXPECT_EQ(find_input_problem(problem.get_room(), problem.get_obstacles(),
                               problem.get_robot(), problem.get_source(),
                               problem.get_target()),
            "");

  Path_planner_algorithm planner(&problem);
  Caught_output output;
  const Problem_info result = planner.run();
  if (result.get_input() == nullptr) {
    EXPECT_EQ(output.str(), "There is no path from source to target\n");
    return {problem.get_source()};
  }
  EXPECT_EQ(output.str(), result.get_path().empty() ? not_free_line : "");
  return result.get_path();
}

// Duoglide's road with its room option: the text with doubles, its reader,
// the input checks, the planning steps.
void plan_as_duoglide(const Problem_input& generated, Planning_steps& steps) {
  std::string text;
  ASSERT_TRUE(double_problem_text(generated, text))
      << "a generated vertex is not a double";
  std::istringstream in(text);
  Polygon_2 room, robot;
  std::vector<Polygon_2> obstacles;
  Point_2 source(CGAL::ORIGIN), target(CGAL::ORIGIN);
  duoglide::has_room = true;
  Read_issue issue;
  EXPECT_TRUE(duoglide::read_input(in, room, obstacles, robot, source, target,
                                   issue))
      << issue.item << ": " << issue.what;
  EXPECT_TRUE(room == generated.get_room() &&
              obstacles == generated.get_obstacles() &&
              robot == generated.get_robot() &&
              source == generated.get_source() &&
              target == generated.get_target())
      << "the text with doubles reads back otherwise";
  ASSERT_EQ(find_input_problem(room, obstacles, robot, source, target), "");

  std::ostringstream messages;
  plan_steps(robot, obstacles, room, source, target, messages, steps);
  EXPECT_EQ(messages.str(), steps.path.empty() ? not_free_line : "");
}

// Whether `part` is `whole` with some points left out, first and last kept.
bool is_shortening_of(const std::vector<Point_2>& part,
                      const std::vector<Point_2>& whole) {
  if (part.empty() || part.front() != whole.front() ||
      part.back() != whole.back())
    return false;
  std::size_t next = 0;
  for (const Point_2& p : part) {
    while (next < whole.size() && whole[next] != p) ++next;
    if (next == whole.size()) return false;
    ++next;
  }
  return true;
}

struct Tally {
  int paths = 0;
  int no_paths = 0;
  int not_free = 0;
  int refused = 0;  // paths that Duoglide would not write
};

// What Duoglide writes: the exact source and target and doubles between
// them, chosen to clear everything; that path, and that path smoothed, must
// clear everything with those points. Where no such choice exists,
// Duoglide refuses the path instead.
void check_written(const Problem_input& problem, Planning_steps& steps,
                   unsigned seed, Tally& tally) {
  const Written_path written =
      written_path(steps.arrangement, steps.cells, steps.path);
  if (!written.clear) {
    ++tally.refused;
    return;
  }
  EXPECT_EQ(find_path_collision(problem, written.points), "")
      << "the written path";
  std::vector<Point_2> smoothed = written.points;
  CGAL::Random random(seed);
  duoglide::smooth_path(smoothed, steps.undecomposed, random);
  EXPECT_TRUE(is_shortening_of(smoothed, written.points));
  EXPECT_EQ(find_path_collision(problem, smoothed), "")
      << "the written smoothed path";
}

// Plans one problem both ways and checks every answer.
void check_problem(const Problem_input& problem, unsigned seed, Tally& tally) {
  const std::vector<Point_2> sologlide_path = plan_as_sologlide(problem);
  Planning_steps steps;
  plan_as_duoglide(problem, steps);
  const std::vector<Point_2>& path = steps.path;
  EXPECT_EQ(sologlide_path, path) << "the two programs plan differently";

  const Free_space_link link = link_in_free_space(
      problem, problem.get_source(), problem.get_target());
  ASSERT_NE(link, Free_space_link::source_blocked)
      << "the generator placed the source clear";
  ASSERT_NE(link, Free_space_link::target_blocked)
      << "the generator placed the target clear";
  // Without a room the space that the obstacles do not enclose is not free.
  const bool room_given = problem.get_room().size() > 0;
  if (link == Free_space_link::source_unenclosed ||
      link == Free_space_link::target_unenclosed) {
    ++tally.not_free;
    EXPECT_TRUE(path.empty())
        << "a path from or to a place that no obstacle encloses";
    return;
  }

  if (path.empty()) {
    ADD_FAILURE() << "source or target in no free face, though both are clear";
    return;
  }
  if (path.size() == 1) {
    ++tally.no_paths;
    EXPECT_EQ(link, Free_space_link::separated)
        << "no path, but source and target lie in one part of the free space";
    return;
  }

  ++tally.paths;
  // A path that the collision check passes joins source and target within
  // the free space; this keeps the connectivity answer honest.
  EXPECT_EQ(link, Free_space_link::joined) << "a path between separated parts";
  EXPECT_EQ(path.front(), problem.get_source());
  EXPECT_EQ(path.back(), problem.get_target());
  EXPECT_EQ(find_path_collision(problem, path), "") << "the planned path";
  if (!room_given) {
    EXPECT_TRUE(enclosed_by_obstacles(problem, path))
        << "a path point outside the regions that the obstacles enclose";
  }

  std::vector<Point_2> smoothed = path;
  CGAL::Random random(seed);
  duoglide::smooth_path(smoothed, steps.undecomposed, random);
  EXPECT_TRUE(is_shortening_of(smoothed, path));
  EXPECT_EQ(find_path_collision(problem, smoothed), "") << "the smoothed path";
  check_written(problem, steps, seed, tally);
}

class Randomized_plans : public ::testing::TestWithParam<Family> {};

TEST_P(Randomized_plans, PathsCollideNotAndNoPathMeansSeparated) {
  const Family& family = GetParam();
  Tally tally;
  for (unsigned seed = 1; seed <= family.seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    check_problem(family_problem(family, seed), seed, tally);
  }
  RecordProperty("paths", tally.paths);
  RecordProperty("no_paths", tally.no_paths);
  RecordProperty("not_free", tally.not_free);
  RecordProperty("refused", tally.refused);
  // Scenes of ordinary size are written as planned.
  if (family.far_out == 0) {
    EXPECT_EQ(tally.refused, 0);
  }
  // Neither answer may go untested where both are expected.
  EXPECT_GT(tally.paths, 0);
  if (family.options.room == Room_shape::walled) {
    EXPECT_GT(tally.no_paths, 0);
  }
  if (family.bars_for_walls) {
    EXPECT_GT(tally.not_free, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, Randomized_plans, ::testing::ValuesIn(families),
    [](const ::testing::TestParamInfo<Family>& info) {
      return std::string(info.param.name);
    });

// ---- The checks' own answers ---------------------------------------------------

// A 10 by 6 room split at x = 5 by a wall from 4.5 to 5.5 with a door from
// y = 2 to y = 2 + door; the unit square robot; source left, target right.
Problem_input door_problem(const Number_type& door) {
  const Number_type top = 2 + door;
  Problem_input p;
  p.set_room(make_polygon({Point_2(0, 0), Point_2(4.5, 0), Point_2(4.5, 2),
                      Point_2(5.5, 2), Point_2(5.5, 0), Point_2(10, 0),
                      Point_2(10, 6), Point_2(5.5, 6), Point_2(5.5, top),
                      Point_2(4.5, top), Point_2(4.5, 6), Point_2(0, 6)}));
  p.set_robot(make_polygon({Point_2(-0.5, -0.5), Point_2(0.5, -0.5),
                       Point_2(0.5, 0.5), Point_2(-0.5, 0.5)}));
  p.set_source(Point_2(2, 3));
  p.set_target(Point_2(8, 3));
  return p;
}

// The connectivity answer on doors of known height: room to move, or none.
// A door exactly as high as the robot joins the two halls only along a
// segment of zero width, and the planner does not pass it either.
TEST(FreeSpaceLink, DoorsOfKnownHeight) {
  struct Case {
    const char* name;
    Number_type door;
    Free_space_link link;
    bool planned;
  };
  const Case cases[] = {
      {"door higher than the robot", Number_type(5, 4), Free_space_link::joined, true},
      {"door as high as the robot", Number_type(1), Free_space_link::separated, false},
      {"door lower than the robot", Number_type(3, 4), Free_space_link::separated, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Problem_input p = door_problem(c.door);
    EXPECT_EQ(link_name(link_in_free_space(p, p.get_source(), p.get_target())),
              link_name(c.link));
    Planning_steps steps;
    std::ostringstream messages;
    plan_steps(p.get_robot(), p.get_obstacles(), p.get_room(), p.get_source(),
               p.get_target(), messages, steps);
    EXPECT_EQ(steps.path.size() >= 2, c.planned);
  }
}

// Placements that touch a wall or an obstacle are not in the open free
// space; an obstacle in the door separates the halls, one beside it does not.
// Without a room only what the grown obstacles enclose is free: inside a
// closed ring of bars, but not inside one with a gap, nor between two bars.
TEST(FreeSpaceLink, BlockedEndsObstaclesAtTheDoorAndUnenclosedPlaces) {
  const Problem_input open_door = door_problem(Number_type(2));
  Problem_input closed_ring = open_door;
  put_bars_for_walls(closed_ring, false);
  Problem_input open_ring = open_door;
  put_bars_for_walls(open_ring, true);
  Problem_input two_bars = open_door;
  two_bars.set_room(Polygon_2());
  two_bars.set_obstacles({rectangle(0, -1, 10, 0), rectangle(0, 6, 10, 7)});
  Problem_input closed_door = open_door;
  closed_door.set_obstacles({make_polygon({Point_2(4, 2.5), Point_2(6, 2.5),
                                      Point_2(6, 3.5), Point_2(4, 3.5)})});
  Problem_input obstacle_beside = open_door;
  obstacle_beside.set_obstacles({make_polygon({Point_2(7, 4), Point_2(9, 4),
                                          Point_2(9, 5), Point_2(7, 5)})});
  struct Case {
    const char* name;
    const Problem_input& problem;
    Point_2 source, target;
    Free_space_link link;
  };
  const Case cases[] = {
      {"open door", open_door, Point_2(2, 3), Point_2(8, 3), Free_space_link::joined},
      {"source touching the wall", open_door, Point_2(0.5, 3), Point_2(8, 3),
       Free_space_link::source_blocked},
      {"target outside the room", open_door, Point_2(2, 3), Point_2(12, 3),
       Free_space_link::target_blocked},
      {"obstacle in the door", closed_door, Point_2(2, 3), Point_2(8, 3),
       Free_space_link::separated},
      {"target touching the obstacle", obstacle_beside, Point_2(2, 3), Point_2(8, 3.5),
       Free_space_link::target_blocked},
      {"obstacle beside the path", obstacle_beside, Point_2(2, 3), Point_2(8, 2),
       Free_space_link::joined},
      {"closed ring", closed_ring, Point_2(2, 3), Point_2(8, 3),
       Free_space_link::joined},
      {"ring with a gap", open_ring, Point_2(2, 3), Point_2(8, 3),
       Free_space_link::source_unenclosed},
      {"between two bars", two_bars, Point_2(2, 3), Point_2(8, 3),
       Free_space_link::source_unenclosed},
      {"target outside the closed ring", closed_ring, Point_2(2, 3),
       Point_2(12, 3), Free_space_link::target_unenclosed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(link_name(link_in_free_space(c.problem, c.source, c.target)),
              link_name(c.link));
  }
}

// Every point of a path, or not, in what the bars enclose.
TEST(FreeSpaceLink, PointsEnclosedByObstacles) {
  Problem_input closed_ring = door_problem(Number_type(2));
  put_bars_for_walls(closed_ring, false);
  Problem_input open_ring = door_problem(Number_type(2));
  put_bars_for_walls(open_ring, true);
  EXPECT_TRUE(enclosed_by_obstacles(closed_ring, {Point_2(2, 3), Point_2(8, 3)}));
  // On the boundary of the grown bars, inside the ring.
  EXPECT_TRUE(enclosed_by_obstacles(closed_ring, {Point_2(0.5, 3)}));
  EXPECT_FALSE(enclosed_by_obstacles(closed_ring, {Point_2(2, 3), Point_2(12, 3)}));
  EXPECT_FALSE(enclosed_by_obstacles(open_ring, {Point_2(2, 3)}));
}

// ---- The built programs ------------------------------------------------------

// The path text gives each coordinate's double exactly.
bool same_double(double printed, const Number_type& exact) {
  return printed == CGAL::to_double(exact);
}

// The printed points matched, in order, to points of the planned path whose
// doubles they are: the planned points that the program wrote, exact again.
// Empty when some printed point matches none.
std::vector<Point_2> match_to_plan(
    const std::vector<std::pair<double, double>>& printed,
    const std::vector<Point_2>& planned) {
  std::vector<Point_2> matched;
  std::size_t next = 0;
  for (const auto& p : printed) {
    while (next < planned.size() && !(same_double(p.first, planned[next].x()) &&
                                      same_double(p.second, planned[next].y())))
      ++next;
    if (next == planned.size()) return {};
    matched.push_back(planned[next++]);
  }
  return matched;
}

struct Program_case {
  unsigned seed;
  Problem_input problem;
  std::vector<Point_2> path;  // as planned here
};

// Problems of the two-door family with a path, and others without one.
void pick_program_cases(std::vector<Program_case>& with_path,
                        std::vector<Program_case>& without_path) {
  const Family* chosen = &families[0];
  for (const Family& f : families)
    if (std::string(f.name) == "SquareThroughTwoDoors") chosen = &f;
  const Family& family = *chosen;
  for (unsigned seed = 1; seed <= family.seeds; ++seed) {
    if (with_path.size() >= 3 && without_path.size() >= 3) return;
    Program_case c{seed, family_problem(family, seed), {}};
    Planning_steps steps;
    std::ostringstream messages;
    plan_steps(c.problem.get_robot(), c.problem.get_obstacles(),
               c.problem.get_room(), c.problem.get_source(),
               c.problem.get_target(), messages, steps);
    c.path = steps.path;
    auto& list = c.path.size() >= 2 ? with_path : without_path;
    if (list.size() < 3) list.push_back(c);
  }
}

// Both programs on generated problems in their own text formats: Duoglide's
// path text, read back, passes the collision check; Sologlide ends with exit
// code 1 exactly when there is no path, and otherwise keeps its window open.
TEST(RandomizedPrograms, ProgramsAnswerAsPlanned) {
  const std::string bin = programs_dir();
  const std::string sologlide = bin + "/sologlide";
  const std::string duoglide = bin + "/duoglide";
  if (bin.empty())
    GTEST_SKIP() << "GLIDE_BIN does not name the programs' directory";
  // Under ctest GLIDE_BIN is set: a program that is not there is a fault.
  ASSERT_TRUE(executable(sologlide) && executable(duoglide))
      << "the programs are not built in " << bin;

  std::vector<Program_case> with_path, without_path;
  pick_program_cases(with_path, without_path);
  ASSERT_FALSE(with_path.empty());
  ASSERT_FALSE(without_path.empty());

  Temporary_directory dir;
  ASSERT_FALSE(dir.path().empty());
  Xvfb_screen screen(dir.path());

  auto files = [&dir](const Program_case& c, std::string& exact,
                      std::string& doubles) {
    const std::string stem = "seed" + std::to_string(c.seed);
    exact = dir.write(stem + ".txt", exact_problem_text(c.problem));
    std::string text;
    ASSERT_TRUE(double_problem_text(c.problem, text));
    doubles = dir.write(stem + "-doubles.txt", text);
  };

  for (const Program_case& c : without_path) {
    SCOPED_TRACE("no path, seed " + std::to_string(c.seed));
    std::string exact, doubles;
    files(c, exact, doubles);

    Started_program duo({duoglide, "-R", "-I", doubles}, "", dir.path());
    ASSERT_TRUE(duo.wait_for_exit(120)) << "duoglide still runs";
    EXPECT_EQ(duo.exit_code(), 1) << duo.err();
    EXPECT_EQ(duo.out(), duoglide::no_path_line(c.problem.get_source(),
                                                c.problem.get_target()) +
                             "\n");

    Started_program solo({sologlide, "-I", exact}, "", dir.path());
    ASSERT_TRUE(solo.wait_for_exit(120)) << "sologlide still runs";
    EXPECT_EQ(solo.exit_code(), 1) << solo.err();
    EXPECT_EQ(solo.out(), "There is no path from source to target\n");
    EXPECT_EQ(solo.err(), "");
  }

  for (const Program_case& c : with_path) {
    SCOPED_TRACE("path, seed " + std::to_string(c.seed));
    std::string exact, doubles;
    files(c, exact, doubles);

    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(smooth ? "smoothed" : "not smoothed");
      std::vector<std::string> args = {duoglide, "-R", "-I", doubles};
      if (smooth) args.push_back("-S");
      Started_program duo(args, "", dir.path());
      ASSERT_TRUE(duo.wait_for_exit(120)) << "duoglide still runs";
      EXPECT_EQ(duo.exit_code(), 0) << duo.err();
      std::vector<std::pair<double, double>> printed;
      ASSERT_TRUE(read_path_text(duo.out(), printed)) << duo.out();
      // Each printed point reads back as the double of a planned point.
      const std::vector<Point_2> matched = match_to_plan(printed, c.path);
      ASSERT_EQ(matched.size(), printed.size())
          << "printed points that are no planned points:\n" << duo.out();
      if (!smooth) {
        EXPECT_EQ(matched, c.path);
      }
      EXPECT_TRUE(is_shortening_of(matched, c.path));
      EXPECT_EQ(find_path_collision(c.problem, matched), "");
    }

    if (screen.display().empty()) continue;
    Started_program solo({sologlide, "-I", exact}, screen.display(), dir.path());
    EXPECT_TRUE(solo.wait_until_idle(120))
        << "sologlide did not keep its window open: exit code "
        << solo.exit_code() << "\n" << solo.out() << solo.err();
    EXPECT_EQ(solo.out(), "");
  }
  if (screen.display().empty()) {
    GTEST_SKIP() << "no Xvfb: Sologlide was run on the problems without a path only";
  }
}

// Duoglide on generated scenes far out, whose cells are a few doubles wide:
// a path that it writes, read back, is the planned path as written and
// clears everything; one whose written points would leave the free cells
// is refused with one line, exit code 1 and an empty output file; no path
// is the no-path line. Sologlide gives the same no-path answers.
TEST(RandomizedPrograms, FarOutScenesAnswerAsPlanned) {
  const std::string bin = programs_dir();
  if (bin.empty())
    GTEST_SKIP() << "GLIDE_BIN does not name the programs' directory";
  const std::string duoglide = bin + "/duoglide";
  const std::string sologlide = bin + "/sologlide";
  ASSERT_TRUE(executable(sologlide) && executable(duoglide));
  Temporary_directory dir;
  ASSERT_FALSE(dir.path().empty());

  int runs = 0;
  for (const Family& family : families) {
    if (family.far_out == 0) continue;
    for (unsigned seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(std::string(family.name) + ", seed " + std::to_string(seed));
      const Problem_input problem = family_problem(family, seed);
      Planning_steps steps;
      std::ostringstream messages;
      plan_steps(problem.get_robot(), problem.get_obstacles(),
                 problem.get_room(), problem.get_source(),
                 problem.get_target(), messages, steps);
      ASSERT_FALSE(steps.path.empty());
      std::string text;
      ASSERT_TRUE(double_problem_text(problem, text));
      const std::string file = dir.write("far.txt", text);
      const std::string output = dir.path() + "/path.txt";
      Started_program duo({duoglide, "-R", "-I", file, "-O", output}, "",
                          dir.path());
      ASSERT_TRUE(duo.wait_for_exit(120)) << "duoglide still runs";
      ++runs;
      if (steps.path.size() == 1) {
        EXPECT_EQ(duo.exit_code(), 1);
        EXPECT_EQ(duo.out(), duoglide::no_path_line(problem.get_source(),
                                                     problem.get_target()) +
                                 "\n");
        Started_program solo({sologlide, "-I", dir.write("far-exact.txt",
                                                          exact_problem_text(problem))},
                             "", dir.path());
        ASSERT_TRUE(solo.wait_for_exit(120)) << "sologlide still runs";
        EXPECT_EQ(solo.exit_code(), 1);
        EXPECT_EQ(solo.out(), "There is no path from source to target\n");
        continue;
      }
      const Written_path written =
          written_path(steps.arrangement, steps.cells, steps.path);
      if (!written.clear) {
        EXPECT_EQ(duo.exit_code(), 1);
        EXPECT_EQ(duo.err().rfind("duoglide: the scene is finer than the path "
                                  "text can hold: a path exists, but near (",
                                  0),
                  0u)
            << duo.err();
        EXPECT_EQ(file_text(output), "");
        continue;
      }
      EXPECT_EQ(duo.exit_code(), 0) << duo.err();
      std::vector<std::pair<double, double>> printed;
      ASSERT_TRUE(read_path_text(file_text(output), printed));
      std::vector<Point_2> path;
      for (const auto& q : printed) path.push_back(Point_2(q.first, q.second));
      EXPECT_EQ(path, duoglide::written_points(written.points));
      // The ends are the problem's own: the legs clear from them.
      ASSERT_GE(path.size(), 2u);
      path.front() = problem.get_source();
      path.back() = problem.get_target();
      EXPECT_EQ(find_path_collision(problem, path), "");
    }
  }
  EXPECT_GT(runs, 0);
}

}  // namespace

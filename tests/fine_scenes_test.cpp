// Scenes whose cells are only a few doubles wide, far from the origin: the
// roadmap's points must lie in their cells, the flags of thin cells must be
// right, and Duoglide's path, written as doubles, must clear every obstacle
// as written, or not be written at all. Fixtures and seeded generated
// scenes at 1e9, 1e16 and 1e20, through the planning steps and the built
// programs.

#include "apps/two_robot/path_text.h"
#include "apps/two_robot/smooth_path.h"
#include "bench/problem_generator.h"
#include "planner/path_clearance.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "planner/written_path.h"
#include "tests/support/collision_check.h"
#include "tests/support/duoglide_reading.h"
#include "tests/support/far_scenes.h"
#include "tests/support/free_space.h"
#include "tests/support/path_text_reading.h"
#include "tests/support/program_run.h"
#include "tests/support/shapes.h"

#include <gtest/gtest.h>

#include <CGAL/Random.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The passage half a unit high at 2^52 holds no double: the refusal names
// the point of the path where doubles give out.
const char* const too_fine_line =
    "duoglide: the scene is finer than the path text can hold: a path "
    "exists, but near (4503599627370506, 4503599627370496) no points written "
    "as doubles keep it clear of every obstacle\n";

std::string fixture(const std::string& name) {
  return std::string(GLIDE_FIXTURES) + "/" + name;
}

// The problem as Duoglide reads it with its room option.
Problem_input read_as_duoglide(const std::string& file) {
  std::ifstream in(file);
  return ::read_as_duoglide(in, true);
}

void plan(const Problem_input& p, Planning_steps& steps) {
  std::ostringstream messages;
  plan_steps(p.get_robot(), p.get_obstacles(), p.get_room(), p.get_source(),
             p.get_target(), messages, steps);
}

// What Duoglide does with a planned path of two points or more: writes the
// exact source and target and doubles between them that keep every leg
// clear, smoothed or not, or refuses the path when no doubles do.
struct Written {
  bool refused = false;
  std::vector<Point_2> points;           // when written
  std::vector<Point_2> smoothed_points;  // the same, smoothed
};

Written write_as_duoglide(Planning_steps& steps,
                          const std::vector<Point_2>& path, unsigned seed) {
  Written w;
  const Written_path written =
      written_path(steps.arrangement, steps.cells, path);
  w.refused = !written.clear;
  if (w.refused) return w;
  w.points = written.points;
  w.smoothed_points = written.points;
  CGAL::Random random(seed);
  duoglide::smooth_path(w.smoothed_points, steps.undecomposed, random);
  return w;
}

struct Tally {
  int paths = 0;
  int no_paths = 0;
  int written = 0;
  int refused = 0;
};

// Plans one problem and checks every answer against the exact geometry:
// the exact path clears everything and joins parts that are one; "no path"
// separates them; each path that would be written (smoothed or not)
// clears everything as written.
void check_answers(const Problem_input& problem, unsigned seed, Tally& tally) {
  Planning_steps steps;
  plan(problem, steps);
  const std::vector<Point_2>& path = steps.path;
  ASSERT_FALSE(path.empty()) << "source or target in no free cell";
  const Free_space_link link = link_in_free_space(
      problem, problem.get_source(), problem.get_target());
  if (path.size() == 1) {
    ++tally.no_paths;
    EXPECT_EQ(link_name(link), link_name(Free_space_link::separated))
        << "no path, but source and target lie in one part";
    return;
  }
  ++tally.paths;
  EXPECT_EQ(link_name(link), link_name(Free_space_link::joined));
  EXPECT_EQ(find_path_collision(problem, path), "") << "the planned path";

  const Written w = write_as_duoglide(steps, path, seed);
  if (w.refused) {
    ++tally.refused;
    return;
  }
  ++tally.written;
  EXPECT_EQ(find_path_collision(problem, w.points), "") << "the written path";
  EXPECT_EQ(find_path_collision(problem, w.smoothed_points), "")
      << "the written smoothed path";
}

// ---- The fixtures ------------------------------------------------------------

// A 704 square room at 1e16 (doubles 2 apart) whose free space has two parts
// that thin cells beside the triangle obstacle seemed to join; a door room
// 26 units of 2^-20 wide at 1e9 with a path; a passage half a unit high at
// 2^52 (doubles 1 apart), which no double lies in. Each read as both
// programs read it.
TEST(FineScenes, FixturesGiveTheTrueAnswerAndClearPaths) {
  struct Case {
    const char* file;
    bool has_path;
    bool written;  // Duoglide writes its path (else refuses it)
  };
  const Case cases[] = {
      {"far_triangle.txt", false, false},
      {"far_door.txt", true, true},
      {"half_unit_passage.txt", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Read_report report;
    const Problem_input exact = Problem_reader(fixture(c.file)).read(report);
    ASSERT_TRUE(report.opened && !report.has_issue);
    const Problem_input doubles = read_as_duoglide(fixture(c.file));
    for (const Problem_input* problem : {&exact, &doubles}) {
      SCOPED_TRACE(problem == &exact ? "read exactly" : "read with doubles");
      Planning_steps steps;
      plan(*problem, steps);
      ASSERT_EQ(steps.path.size() >= 2, c.has_path);
      const Free_space_link link = link_in_free_space(
          *problem, problem->get_source(), problem->get_target());
      EXPECT_EQ(link_name(link), link_name(c.has_path ? Free_space_link::joined
                                                      : Free_space_link::separated));
      if (!c.has_path) continue;
      EXPECT_EQ(find_path_collision(*problem, steps.path), "");
      if (problem != &doubles) continue;
      const Written w = write_as_duoglide(steps, steps.path, 1);
      EXPECT_EQ(!w.refused, c.written);
      if (!w.refused) {
        EXPECT_EQ(find_path_collision(*problem, w.points), "");
      }
    }
  }
}

// The same scene small and exact: the answers agree.
TEST(FineScenes, FarTriangleAsTheSameSceneSmall) {
  Read_report report;
  const Problem_input far =
      Problem_reader(fixture("far_triangle.txt")).read(report);
  const Problem_input small = moved_back(far, 1e16);
  EXPECT_EQ(small.get_source(), Point_2(Number_type(2741, 10), Number_type(339, 10)));
  Planning_steps steps;
  plan(small, steps);
  EXPECT_EQ(steps.path.size(), 1u);
}

// The check of a written path: legs that run in the free cells or along
// their boundary pass; a leg into the obstacle or out of the room does not.
TEST(FineScenes, PathInFreeCellsChecksEveryLegExactly) {
  Problem_input p;
  p.set_room(rectangle(0, 0, 10, 6));
  p.set_obstacles({rectangle(4, 2, 6, 4)});
  p.set_robot(rectangle(-0.5, -0.5, 0.5, 0.5));
  p.set_source(Point_2(1, 1));
  p.set_target(Point_2(9, 5));
  Planning_steps steps;
  plan(p, steps);
  ASSERT_GE(steps.path.size(), 2u);
  struct Case {
    const char* name;
    std::vector<Point_2> path;
    bool clear;
  };
  const Case cases[] = {
      {"below the obstacle", {Point_2(1, 1), Point_2(9, 1), Point_2(9, 5)}, true},
      {"along the grown obstacle's side",
       {Point_2(1, 1), Point_2(3.5, 1.5), Point_2(6.5, 1.5), Point_2(9, 5)}, true},
      {"along the room's wall", {Point_2(0.5, 0.5), Point_2(9.5, 0.5)}, true},
      {"through the obstacle", {Point_2(1, 1), Point_2(9, 5)}, false},
      {"out of the room", {Point_2(1, 1), Point_2(1, 7), Point_2(9, 5)}, false},
      {"one point inside", {Point_2(1, 1)}, true},
      {"one point in the obstacle", {Point_2(5, 3)}, false},
      {"a leg of no length", {Point_2(1, 1), Point_2(1, 1), Point_2(9, 1)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(path_in_free_cells(steps.arrangement, steps.cells, c.path), c.clear);
  }
  EXPECT_TRUE(path_in_free_cells(steps.arrangement, steps.cells, steps.path));
}

// ---- Generated scenes far out --------------------------------------------------

struct Far_family {
  const char* name;
  Robot_shape robot;
  Room_shape room;
  double offset;
  // Doubles per unit of the generated problem (its robot is about one
  // unit across): 2 makes features one or two doubles wide.
  int units;
};

const Far_family far_families[] = {
    {"TriangleDoorsAt1e9", Robot_shape::triangle, Room_shape::walled, 1e9, 2},
    {"LDoorsAt1e16", Robot_shape::l_shape, Room_shape::walled, 1e16, 2},
    {"TriangleNotchedAt1e16", Robot_shape::triangle, Room_shape::notched, 1e16, 3},
    {"SquareDoorsAt1e20", Robot_shape::square, Room_shape::walled, 1e20, 2},
    {"TriangleRectangleAt1e20", Robot_shape::triangle, Room_shape::rectangle, 1e20, 3},
    {"LNotchedAt1e20", Robot_shape::l_shape, Room_shape::notched, 1e20, 6},
};

void PrintTo(const Far_family& family, std::ostream* out) { *out << family.name; }

class Far_scenes : public ::testing::TestWithParam<Far_family> {};

// Every answer checked exactly; the same scene small gives the same answer.
TEST_P(Far_scenes, PathsClearAsWrittenAndAnswersAgreeWithTheSmallScene) {
  const Far_family& family = GetParam();
  Tally tally;
  int moved = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    Generator_options o;
    o.obstacles = 5;
    o.robot = family.robot;
    o.room = family.room;
    o.across_walls = 0.3;
    o.near_doors = 0.4;
    o.seed = seed;
    Problem_input far;
    if (!move_far_out(generate_problem(o), family.offset, family.units, far))
      continue;
    ++moved;
    SCOPED_TRACE("seed " + std::to_string(seed));
    check_answers(far, seed, tally);

    Planning_steps far_steps, small_steps;
    plan(far, far_steps);
    plan(moved_back(far, family.offset), small_steps);
    EXPECT_EQ(far_steps.path.size() >= 2, small_steps.path.size() >= 2)
        << "the scene far out and small are answered differently";
  }
  RecordProperty("scenes", moved);
  RecordProperty("paths", tally.paths);
  RecordProperty("no_paths", tally.no_paths);
  RecordProperty("written", tally.written);
  RecordProperty("refused", tally.refused);
  EXPECT_GE(moved, 20);
  EXPECT_GT(tally.paths, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Families, Far_scenes, ::testing::ValuesIn(far_families),
    [](const ::testing::TestParamInfo<Far_family>& info) {
      return std::string(info.param.name);
    });

// ---- The built programs ------------------------------------------------------

// Duoglide on the fixtures: the path text, read back, clears everything as
// written and starts and ends at the doubles of source and target; no path
// is the no-path line; a path that no double path follows is refused with
// one line. Sologlide gives the no-path line, or keeps its window open on a
// path.
TEST(FineScenes, ProgramsOnTheFixtures) {
  const std::string bin = programs_dir();
  if (bin.empty())
    GTEST_SKIP() << "GLIDE_BIN does not name the programs' directory";
  const std::string duoglide = bin + "/duoglide";
  const std::string sologlide = bin + "/sologlide";
  ASSERT_TRUE(executable(duoglide) && executable(sologlide));
  Temporary_directory dir;
  ASSERT_FALSE(dir.path().empty());

  for (const bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smoothed" : "not smoothed");
    std::vector<std::string> args = {duoglide, "-R", "-I", fixture("far_door.txt")};
    if (smooth) args.push_back("-S");
    Started_program run(args, "", dir.path());
    ASSERT_TRUE(run.wait_for_exit(60));
    EXPECT_EQ(run.exit_code(), 0) << run.err();
    EXPECT_EQ(run.err(), "");
    std::vector<std::pair<double, double>> printed;
    ASSERT_TRUE(read_path_text(run.out(), printed)) << run.out();
    std::vector<Point_2> path;
    for (const auto& q : printed) path.push_back(Point_2(q.first, q.second));
    const Problem_input problem = read_as_duoglide(fixture("far_door.txt"));
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), duoglide::written_points({problem.get_source()})[0]);
    EXPECT_EQ(path.back(), duoglide::written_points({problem.get_target()})[0]);
    // The legs clear from the problem's own source and target.
    path.front() = problem.get_source();
    path.back() = problem.get_target();
    EXPECT_EQ(find_path_collision(problem, path), "") << run.out();
  }

  for (const bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smoothed" : "not smoothed");
    std::vector<std::string> args = {duoglide, "-R", "-I",
                                     fixture("half_unit_passage.txt"), "-O",
                                     dir.path() + "/path.txt"};
    if (smooth) args.push_back("-S");
    Started_program run(args, "", dir.path());
    ASSERT_TRUE(run.wait_for_exit(60));
    EXPECT_EQ(run.exit_code(), 1);
    EXPECT_EQ(run.out(), "");
    EXPECT_EQ(run.err(), too_fine_line);
    EXPECT_EQ(file_text(dir.path() + "/path.txt"), "");
  }

  Started_program no_path({sologlide, "-I", fixture("far_triangle.txt")}, "",
                          dir.path());
  ASSERT_TRUE(no_path.wait_for_exit(60));
  EXPECT_EQ(no_path.exit_code(), 1);
  EXPECT_EQ(no_path.out(), "There is no path from source to target\n");
  EXPECT_EQ(no_path.err(), "");

  Xvfb_screen screen(dir.path());
  if (screen.display().empty())
    GTEST_SKIP() << "no Xvfb: Sologlide's windows on the paths not shown";
  for (const char* file :
       {"far_door.txt", "half_unit_passage.txt", "slanted_touch.txt"}) {
    SCOPED_TRACE(file);
    Started_program run({sologlide, "-I", fixture(file)}, screen.display(),
                        dir.path());
    EXPECT_TRUE(run.wait_until_idle(60))
        << "sologlide did not keep its window open: exit code "
        << run.exit_code() << "\n" << run.out() << run.err();
    EXPECT_EQ(run.out(), "");
  }
}

}  // namespace

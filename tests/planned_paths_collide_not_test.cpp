// Every path that the planner returns can be travelled: checked exactly, leg
// by leg, against the obstacles and the room, over the problem fixtures and
// over seeded random problems.

#include "bench/problem_generator.h"
#include "planner/input_checks.h"
#include "planner/planning_steps.h"
#include "tests/support/collision_check.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the planning steps into a fresh record and returns only its path; whatever the steps write
// to the message stream is dropped.
std::vector<Point_2> plan(const Problem_input& problem) {
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(problem.get_robot(), problem.get_obstacles(), problem.get_room(),
             problem.get_source(), problem.get_target(), messages, steps);
  return steps.path;
}

// A problem counts as plannable when the input checks report nothing; their arguments come in the
// order room, obstacles, robot, source, target, unlike the planner's.
bool plannable(const Problem_input& p) {
  return find_input_problem(p.get_room(), p.get_obstacles(), p.get_robot(),
                            p.get_source(), p.get_target())
      .empty();
}

// Lists the `.txt` names in the fixture directory, without the directory. If the directory cannot
// be opened the list is empty, and the fixture test then checks nothing. The length test needs
// more than four characters, so a file named just `.txt` is left out.
std::vector<std::string> fixture_files() {
  std::vector<std::string> names;
  if (DIR* dir = opendir(GLIDE_FIXTURES)) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0)
        names.push_back(name);
    }
    closedir(dir);
  }
  // Sorted because readdir gives no fixed order, so traces and failures come in the same order on
  // every run.
  std::sort(names.begin(), names.end());
  return names;
}

// Every fixture that reads cleanly, passes the input checks and has a simple
// room (or none).
TEST(PlannedPaths, FixturesCollideNot) {
  for (const std::string& name : fixture_files()) {
    Read_report report;
    const Problem_input problem =
        Problem_reader(std::string(GLIDE_FIXTURES) + "/" + name).read(report);
    // Fixtures that fail to open, read with an issue, or fail the input checks are skipped rather
    // than failed.
    if (!report.opened || report.has_issue || !plannable(problem)) continue;
    // A room with no vertices is kept; only a room that has vertices and is not simple is skipped.
    if (problem.get_room().size() > 0 && !problem.get_room().is_simple())
      continue;
    SCOPED_TRACE(name);
    const std::vector<Point_2> path = plan(problem);
    // A path of fewer than two points has no leg to check.
    if (path.size() < 2) continue;
    EXPECT_EQ(path.front(), problem.get_source());
    EXPECT_EQ(path.back(), problem.get_target());
    EXPECT_EQ(find_path_collision(problem, path), "");
  }
}

// One generator setting tried with each seed from 1 to `seeds`.
struct Generated_family {
  const char* name;
  Generator_options options;
  unsigned seeds;
};

// Fields not set here, such as the seed and the room's vertex count, keep their defaults; callers
// set the seed afterwards.
Generator_options options(int k, Robot_shape robot, Room_shape room,
                          double across_walls) {
  Generator_options o;
  o.obstacles = k;
  o.robot = robot;
  o.room = room;
  o.across_walls = across_walls;
  return o;
}

const Generated_family families[] = {
    {"squares", options(16, Robot_shape::square, Room_shape::rectangle, 0), 8},
    {"triangles", options(16, Robot_shape::triangle, Room_shape::rectangle, 0), 6},
    {"squares on the walls",
     options(20, Robot_shape::square, Room_shape::rectangle, 0.6), 6},
    {"L robot in a notched room",
     options(12, Robot_shape::l_shape, Room_shape::notched, 0.2), 6},
    {"triangles in a notched room",
     options(12, Robot_shape::triangle, Room_shape::notched, 0.4), 6},
};

TEST(PlannedPaths, GeneratedProblemsCollideNot) {
  for (const Generated_family& family : families) {
    // Counts the seeds whose path has at least two points; at least half must, so eight seeds need
    // four and six need three.
    int found = 0;
    for (unsigned seed = 1; seed <= family.seeds; ++seed) {
      Generator_options o = family.options;
      o.seed = seed;
      const Problem_input problem = generate_problem(o);
      SCOPED_TRACE(std::string(family.name) + ", seed " + std::to_string(seed));
      // An unplannable problem stops the whole test, since the generator is expected to give only
      // valid input.
      ASSERT_TRUE(plannable(problem));
      const std::vector<Point_2> path = plan(problem);
      // The generator places source and target in free space.
      EXPECT_FALSE(path.empty());
      if (path.size() < 2) continue;
      ++found;
      EXPECT_EQ(path.front(), problem.get_source());
      EXPECT_EQ(path.back(), problem.get_target());
      EXPECT_EQ(find_path_collision(problem, path), "");
    }
    // Sparse rooms: most problems have a path, so the check is not vacuous.
    EXPECT_GE(found * 2, static_cast<int>(family.seeds)) << family.name;
  }
}

TEST(ProblemGenerator, SameSeedSameProblem) {
  Generator_options o = options(30, Robot_shape::triangle, Room_shape::notched, 0.3);
  o.seed = 7;
  // Two runs with the same options give equal problems, and a different seed gives a different
  // one, so every seed above names one fixed problem.
  EXPECT_TRUE(generate_problem(o) == generate_problem(o));
  Generator_options other = o;
  other.seed = 8;
  EXPECT_FALSE(generate_problem(o) == generate_problem(other));
}

TEST(ProblemGenerator, SourceAndTargetAreClear) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    Generator_options o = options(40, Robot_shape::l_shape, Room_shape::notched, 0.5);
    o.seed = seed;
    const Problem_input p = generate_problem(o);
    EXPECT_EQ(p.get_obstacles().size(), 40u);
    EXPECT_TRUE(robot_clear_at(p, p.get_source()));
    EXPECT_TRUE(robot_clear_at(p, p.get_target()));
  }
}

// The check itself: legs through an obstacle or out of the room are caught,
// legs that only touch are not.
TEST(CollisionCheck, CatchesLegsThroughObstaclesAndWalls) {
  Polygon_2 room, robot, obstacle;
  for (auto p : {Point_2(0, 0), Point_2(10, 0), Point_2(10, 10), Point_2(0, 10)})
    room.push_back(p);
  for (auto p : {Point_2(0, 0), Point_2(1, 0), Point_2(1, 1), Point_2(0, 1)})
    robot.push_back(p);
  for (auto p : {Point_2(4, 4), Point_2(6, 4), Point_2(6, 6), Point_2(4, 6)})
    obstacle.push_back(p);
  const std::vector<Polygon_2> obstacles = {obstacle};
  struct Case {
    const char* name;
    std::vector<Point_2> path;
    bool clear;
  };
  // The robot is the unit square placed with its lower left corner on the path point, so at x = 3
  // it spans 3 to 4 and touches the obstacle's side at 4, while at x = 3.5 it reaches 4.5 and
  // overlaps the obstacle. A leg of zero length outside the room is still caught.
  const Case cases[] = {
      {"clear", {Point_2(1, 1), Point_2(8, 1), Point_2(8, 8)}, true},
      {"touching the obstacle's side", {Point_2(3, 1), Point_2(3, 8)}, true},
      {"touching the wall", {Point_2(0, 0), Point_2(9, 0)}, true},
      {"through the obstacle", {Point_2(1, 1), Point_2(8, 8)}, false},
      {"grazing the obstacle's corner inwards", {Point_2(3.5, 1), Point_2(3.5, 8)}, false},
      {"out of the room", {Point_2(1, 1), Point_2(9.5, 1)}, false},
      {"standing outside the room", {Point_2(20, 20), Point_2(20, 20)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // On a mismatch the checker's report is printed, which is empty when it found no collision.
    EXPECT_EQ(find_path_collision(room, obstacles, robot, c.path).empty(),
              c.clear)
        << find_path_collision(room, obstacles, robot, c.path);
  }
}

}  // namespace

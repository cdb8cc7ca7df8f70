// The planner run: its result record and messages, and the three ways in
// which the configuration-space flags could let a path through an obstacle
// or a wall.

#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "tests/support/collision_check.h"
#include "tests/support/polygon_compare.h"
#include "tests/support/shapes.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

Problem_input read_fixture(const std::string& name) {
  Read_report report;
  const Problem_input problem =
      Problem_reader(std::string(GLIDE_FIXTURES) + "/" + name).read(report);
  EXPECT_TRUE(report.opened) << name;
  EXPECT_FALSE(report.has_issue) << report.message(name);
  return problem;
}

// Runs the planner over `problem`, keeping what it writes.
Problem_info run_planner(const Problem_input& problem, std::string& written) {
  Path_planner_algorithm planner(&problem);
  testing::internal::CaptureStdout();
  Problem_info result = planner.run();
  written = testing::internal::GetCapturedStdout();
  return result;
}

Face_const_handle face_at(const Arrangement_2& arr, const Point_2& p) {
  return Path_planner_algorithm::locate_free_face(arr, p);
}

// --- The result record -----------------------------------------------------

TEST(PlannerRun, PathFoundIsReturnedWithRobotObstaclesAndRegions) {
  Problem_input problem;
  problem.set_room(rectangle(0, 0, 10, 10));
  problem.set_obstacles({rectangle(4, 4, 6, 6)});
  problem.set_robot(rectangle(0, 0, 1, 1));
  problem.set_source(Point_2(1, 1));
  problem.set_target(Point_2(8, 8));
  std::string written;
  const Problem_info result = run_planner(problem, written);
  EXPECT_EQ(written, "");
  EXPECT_EQ(result.get_input(), &problem);
  const std::vector<Point_2> path = result.get_path();
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), Point_2(1, 1));
  EXPECT_EQ(path.back(), Point_2(8, 8));
  ASSERT_EQ(result.get_free_regions().size(), 1u);
  EXPECT_TRUE(same_outline(result.get_free_regions()[0], rectangle(0, 0, 9, 9)));
  ASSERT_EQ(result.get_c_obstacles().size(), 1u);
  EXPECT_TRUE(same_outline(result.get_c_obstacles()[0].outer_boundary(),
                           rectangle(3, 3, 6, 6)));
  EXPECT_EQ(find_path_collision(problem, path), "");
}

TEST(PlannerRun, NoPathGivesTheLineAndTheNullRecord) {
  const Problem_input problem = read_fixture("thin_wall.txt");
  std::string written;
  const Problem_info result = run_planner(problem, written);
  EXPECT_EQ(written, "There is no path from source to target\n");
  EXPECT_EQ(result.get_input(), nullptr);
  EXPECT_TRUE(result.get_path().empty());
  EXPECT_TRUE(result.get_free_regions().empty());
  EXPECT_TRUE(result.get_c_obstacles().empty());
}

TEST(PlannerRun, SourceOutsideFreeSpaceGivesAnEmptyPathAndNoLineOfItsOwn) {
  Problem_input problem;
  problem.set_room(rectangle(0, 0, 10, 10));
  problem.set_obstacles({rectangle(4, 4, 6, 6)});
  problem.set_robot(rectangle(0, 0, 1, 1));
  problem.set_source(Point_2(5, 5));  // inside the C-obstacle
  problem.set_target(Point_2(8, 8));
  std::string written;
  const Problem_info result = run_planner(problem, written);
  // The one line is the path search's; the run adds none.
  EXPECT_EQ(written, "Source or target are not in free space!\n");
  EXPECT_EQ(result.get_input(), &problem);
  EXPECT_TRUE(result.get_path().empty());
  EXPECT_EQ(result.get_free_regions().size(), 1u);
  EXPECT_EQ(result.get_c_obstacles().size(), 1u);
}

TEST(PlannerRun, RoomWithoutVerticesHasNoFreeSpace) {
  Problem_input problem;
  problem.set_obstacles({rectangle(4, 4, 6, 6)});
  problem.set_robot(rectangle(0, 0, 1, 1));
  problem.set_source(Point_2(1, 1));
  problem.set_target(Point_2(8, 8));
  std::string written;
  const Problem_info result = run_planner(problem, written);
  EXPECT_EQ(written, "Source or target are not in free space!\n");
  EXPECT_TRUE(result.get_free_regions().empty());
  EXPECT_EQ(result.get_c_obstacles().size(), 1u);
}

TEST(PlannerRun, TheProblemIsOnlyRead) {
  const Problem_input problem = read_fixture("cut_obstacle_left.txt");
  const Problem_input before = problem;
  std::string written;
  run_planner(problem, written);
  EXPECT_TRUE(problem == before);
}

// --- Steps on separate values ----------------------------------------------

TEST(PlanSteps, EmptyObstacleListLeavesOnlyTheFreeRegionsEdges) {
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(rectangle(0, 0, 1, 1), {}, rectangle(0, 0, 10, 10), Point_2(1, 1),
             Point_2(8, 8), messages, steps);
  EXPECT_TRUE(steps.c_obstacles.empty());
  // The free region's outline alone: one bounded face, free.
  EXPECT_EQ(steps.undecomposed.number_of_faces(), 2u);
  EXPECT_FALSE(face_at(steps.undecomposed, Point_2(1, 1))->contained());
  EXPECT_EQ(steps.path.size(), 2u);  // one free cell: s, t
  EXPECT_EQ(messages.str(), "");
}

TEST(PlanSteps, RoomWithoutVerticesLeavesOnlyTheObstacleUnion) {
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(rectangle(0, 0, 1, 1), {rectangle(4, 4, 6, 6)}, Polygon_2(),
             Point_2(1, 1), Point_2(8, 8), messages, steps);
  EXPECT_TRUE(steps.free_regions.empty());
  // The C-obstacle alone: one bounded face, forbidden.
  EXPECT_EQ(steps.undecomposed.number_of_faces(), 2u);
  EXPECT_TRUE(face_at(steps.undecomposed, Point_2(4, 4))->contained());
}

// The run records its walls and the seconds of its steps, which the
// benchmark shows: the walls are those a decomposition of the undecomposed
// copy puts in, each counted once. Every step's time starts out negative,
// which no clock reading gives, so a step whose time is not stored fails.
TEST(PlanSteps, RecordsTheWallCountAndTheStepTimes) {
  Planning_steps steps;
  const double unset = -1;
  steps.seconds = Step_seconds{unset, unset, unset, unset, unset, unset, unset};
  std::ostringstream messages;
  plan_steps(rectangle(0, 0, 1, 1), {rectangle(4, 4, 6, 6), rectangle(2, 7, 3, 8)},
             rectangle(0, 0, 10, 10), Point_2(1, 1), Point_2(8, 8), messages,
             steps);
  Arrangement_2 again = steps.undecomposed;
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(again, walls);
  EXPECT_GT(steps.wall_count, 0u);
  EXPECT_EQ(steps.wall_count * 2, walls.size());
  const Step_seconds& t = steps.seconds;
  const std::pair<const char*, double> times[] = {
      {"c_obstacles", t.c_obstacles}, {"free_regions", t.free_regions},
      {"arrangement", t.arrangement}, {"decomposition", t.decomposition},
      {"repair", t.repair},           {"outside", t.outside},
      {"path", t.path}};
  for (const auto& step : times) EXPECT_GE(step.second, 0) << step.first;
  EXPECT_GT(t.total(), 0);
}

// Without a room, the bounded faces outside the configuration-space
// obstacles are free space: a ring of obstacles encloses a free area.
TEST(PlanSteps, WithoutARoomEnclosedSpaceIsFree) {
  const std::vector<Polygon_2> ring = {rectangle(0, 0, 10, 1), rectangle(9, 0, 10, 10),
                                       rectangle(0, 9, 10, 10), rectangle(0, 0, 1, 10)};
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(rectangle(0, 0, 1, 1), ring, Polygon_2(), Point_2(2.5, 2.5),
             Point_2(6.5, 6.5), messages, steps);
  ASSERT_GE(steps.path.size(), 2u);
  EXPECT_EQ(messages.str(), "");
  EXPECT_EQ(find_path_collision(Polygon_2(), ring, rectangle(0, 0, 1, 1),
                                steps.path),
            "");

  Planning_steps outside;
  plan_steps(rectangle(0, 0, 1, 1), ring, Polygon_2(), Point_2(20, 20),
             Point_2(6.5, 6.5), messages, outside);
  EXPECT_TRUE(outside.path.empty());
  EXPECT_EQ(messages.str(), "Source or target are not in free space!\n");
}

// --- Mend: faces cut off a C-obstacle by a free region's edge ----------------

struct Cut_case {
  const char* fixture;
  Point_2 inside_cut_piece;  // in the C-obstacle and in the free region
};

const Cut_case cut_cases[] = {
    {"cut_obstacle_left.txt", Point_2(1, 4.5)},
    {"cut_obstacle_right.txt", Point_2(8, 4.5)},
    {"cut_obstacle_bottom.txt", Point_2(4.5, 1)},
    {"cut_obstacle_top.txt", Point_2(4.5, 8)},
};

TEST(CutObstacles, PieceInsideTheFreeRegionStaysForbidden) {
  for (const Cut_case& c : cut_cases) {
    SCOPED_TRACE(c.fixture);
    const Problem_input problem = read_fixture(c.fixture);
    const Polygon_2 r = reflect_robot(problem.get_robot());
    const std::vector<Polygon_with_holes_2> cs =
        make_c_obstacles(r, problem.get_obstacles());
    std::vector<Polygon_2> regions;
    add_room_walls(r, problem.get_room(), regions);
    Arrangement_2 arr;
    build_arrangement(cs, regions, arr);
    EXPECT_TRUE(face_at(arr, c.inside_cut_piece)->contained());
  }
}

TEST(CutObstacles, PathGoesAroundTheObstacle) {
  for (const Cut_case& c : cut_cases) {
    SCOPED_TRACE(c.fixture);
    const Problem_input problem = read_fixture(c.fixture);
    std::string written;
    const Problem_info result = run_planner(problem, written);
    EXPECT_EQ(written, "");
    ASSERT_NE(result.get_input(), nullptr);
    ASSERT_GE(result.get_path().size(), 2u);
    EXPECT_EQ(find_path_collision(problem, result.get_path()), "");
  }
}

// --- Mend: bounded faces outside every free region ---------------------------

TEST(ThinWall, FaceInsideTheWallIsForbidden) {
  const Problem_input problem = read_fixture("thin_wall_pillars.txt");
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(problem.get_robot(), problem.get_obstacles(), problem.get_room(),
             problem.get_source(), problem.get_target(), messages, steps);
  ASSERT_EQ(steps.free_regions.size(), 2u);
  // Between the two free regions, above the lower pillars' C-obstacles and
  // below the upper ones: a bounded face that the robot cannot reach.
  const Face_const_handle in_wall = face_at(steps.arrangement, Point_2(9.75, 4));
  EXPECT_FALSE(in_wall->is_unbounded());
  EXPECT_TRUE(in_wall->contained());
  EXPECT_EQ(steps.path.size(), 1u);
}

TEST(ThinWall, PillarsAcrossTheWallOpenNoPath) {
  const Problem_input problem = read_fixture("thin_wall_pillars.txt");
  std::string written;
  const Problem_info result = run_planner(problem, written);
  EXPECT_EQ(written, "There is no path from source to target\n");
  EXPECT_EQ(result.get_input(), nullptr);
}

// --- Mend: holes of the swept walls outside the room -----------------------

TEST(RoomDent, SourceInTheDentIsNotInFreeSpace) {
  const Problem_input problem = read_fixture("room_dent.txt");
  std::string written;
  const Problem_info result = run_planner(problem, written);
  EXPECT_EQ(written, "Source or target are not in free space!\n");
  EXPECT_EQ(result.get_input(), &problem);
  EXPECT_TRUE(result.get_path().empty());
  EXPECT_EQ(result.get_free_regions().size(), 1u);
}

TEST(RoomDent, PathGoesAroundTheDent) {
  const Problem_input problem = read_fixture("room_around_dent.txt");
  std::string written;
  const Problem_info result = run_planner(problem, written);
  EXPECT_EQ(written, "");
  ASSERT_GE(result.get_path().size(), 2u);
  EXPECT_EQ(find_path_collision(problem, result.get_path()), "");
}

}  // namespace

// --- Findings of the fuzzer -------------------------------------------------

TEST(FuzzFindings, SingleCellWithoutNeighboursIsNotSearched) {
  // Source and target in the one cell of an empty room: the source's roadmap
  // vertex has no edges, and the search must not be run from it.
  const Problem_input problem = read_fixture("single_cell_room.txt");
  std::string written;
  const Problem_info result = run_planner(problem, written);
  EXPECT_EQ(written, "");
  const std::vector<Point_2> path = result.get_path();
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path[0], Point_2(2, 2));
  EXPECT_EQ(path[1], Point_2(3, Number_type(std::string("7/3"))));
}

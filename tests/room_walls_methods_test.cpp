// The room walls united in one aggregated operation against the one-join-
// per-edge way (tests/support/one_join_room_walls.h), on generated rooms of
// every shape with robots of every shape and on the problem files: the
// same free regions as point sets (their symmetric difference is empty,
// exactly) and as the same cycles, vertex for vertex, so the same
// decomposed arrangement and the same path point for point.

#include "bench/problem_generator.h"
#include "bench/arrangement_digest.h"
#include "planner/input_checks.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "planner/problem_input.h"
#include "tests/support/one_join_room_walls.h"
#include "tests/support/problem_files.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/exceptions.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Walls_case {
  std::string name;
  Problem_input problem;
};

std::ostream& operator<<(std::ostream& out, const Walls_case& c) {
  return out << c.name;
}

// The regions as one polygon set; holes of a union are clockwise, the set
// wants them counter-clockwise.
Polygon_set_2 region_set(std::vector<Polygon_2> regions) {
  for (Polygon_2& region : regions)
    if (region.is_clockwise_oriented()) region.reverse_orientation();
  Polygon_set_2 set;
  set.join(regions.begin(), regions.end());
  return set;
}

bool same_cycles(const std::vector<Polygon_2>& a,
                 const std::vector<Polygon_2>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].container() != b[i].container()) return false;
  return true;
}

// Steps 4 to 7 from the given free regions, as plan_steps takes them: the
// decomposed arrangement's digest and the path.
std::pair<std::string, std::vector<Point_2>> plan_from(
    const Problem_input& p, const Polygon_2& reflected,
    const std::vector<Polygon_2>& free_regions) {
  Arrangement_2 arr;
  build_arrangement(make_c_obstacles(reflected, p.get_obstacles()),
                    free_regions, arr);
  const Arrangement_2 undecomposed(arr);
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(arr, walls);
  repair_wall_flags(arr, walls, undecomposed);
  forbid_faces_outside_free_regions(arr, free_regions, walls);
  std::ostringstream messages;
  const std::vector<Point_2> path = Path_planner_algorithm::find_path(
      arr, p.get_source(), p.get_target(), messages);
  return {arrangement_digest(arr), path};
}

std::vector<Walls_case> generated_cases() {
  struct Shape {
    const char* name;
    Room_shape room;
    int vertices;
  };
  const Shape rooms[] = {{"Rectangle", Room_shape::rectangle, 0},
                         {"Notched", Room_shape::notched, 0},
                         {"Walled", Room_shape::walled, 0},
                         {"Comb", Room_shape::comb, 44},
                         {"Round", Room_shape::round, 48},
                         {"Zigzag", Room_shape::zigzag, 30}};
  const std::pair<const char*, Robot_shape> robots[] = {
      {"Square", Robot_shape::square}, {"Triangle", Robot_shape::triangle},
      {"L", Robot_shape::l_shape}, {"Round", Robot_shape::round}};
  std::vector<Walls_case> list;
  for (const Shape& room : rooms)
    for (const auto& robot : robots)
      for (unsigned seed : {1u, 2u}) {
        Generator_options o;
        o.seed = seed;
        o.obstacles = 6;
        o.room = room.room;
        o.room_vertices = room.vertices;
        o.robot = robot.second;
        o.robot_vertices = 12;
        if (room.room == Room_shape::notched) o.across_walls = 0.3;
        list.push_back({std::string(robot.first) + "In" + room.name + "Seed" +
                            std::to_string(seed),
                        generate_problem(o)});
      }
  return list;
}

// A corridor 10 high with `k` chambers below it, each behind a neck too
// narrow for a unit square, and `k` pockets of the outside reaching into it
// from above, also behind such necks: the swept walls have k + 1 holes
// inside the room (the corridor and the chambers) and k outside it (the
// pockets), enough for the batched inside-the-room test.
Problem_input chambered_room(int k) {
  Polygon_2 room;
  room.push_back(Point_2(0, 0));
  for (int i = 0; i < k; ++i) {
    const double x = 2 + 5 * i;
    for (const auto& v : {std::make_pair(x, 0.0), {x, -1.0}, {x - 1.25, -1.0},
                          {x - 1.25, -4.0}, {x + 1.75, -4.0}, {x + 1.75, -1.0},
                          {x + 0.5, -1.0}, {x + 0.5, 0.0}})
      room.push_back(Point_2(v.first, v.second));
  }
  const double length = 5 * k + 5;
  room.push_back(Point_2(length, 0));
  room.push_back(Point_2(length, 10));
  for (int i = k - 1; i >= 0; --i) {
    const double x = 2 + 5 * i;
    for (const auto& v : {std::make_pair(x + 0.5, 10.0), {x + 0.5, 9.0},
                          {x + 1.75, 9.0}, {x + 1.75, 6.0}, {x - 1.25, 6.0},
                          {x - 1.25, 9.0}, {x, 9.0}, {x, 10.0}})
      room.push_back(Point_2(v.first, v.second));
  }
  room.push_back(Point_2(0, 10));
  Problem_input p;
  p.set_room(room);
  Polygon_2 square;
  for (const auto& v : {std::make_pair(-0.5, -0.5), {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}})
    square.push_back(Point_2(v.first, v.second));
  p.set_robot(square);
  p.set_source(Point_2(Number_type(1013, 1000), Number_type(3)));
  p.set_target(Point_2(Number_type(length) - Number_type(1013, 1000), Number_type(3)));
  return p;
}

TEST(RoomWalls, HolesOutsideTheRoomAreLeftOutAmongMany) {
  for (int k : {1, 6}) {
    const Problem_input p = chambered_room(k);
    ASSERT_TRUE(p.get_room().is_simple());
    std::vector<Polygon_2> regions;
    add_room_walls(reflect_robot(p.get_robot()), p.get_room(), regions);
    EXPECT_EQ(regions.size(), static_cast<std::size_t>(k + 1)) << "k = " << k;
  }
}

// Every problem file of the tests and the examples that reads cleanly in
// the exact format and passes the input checks.
std::vector<Walls_case> file_cases() {
  std::vector<Walls_case> list;
  for (const std::string& file :
       problem_files_in({GLIDE_FIXTURES, GLIDE_EXAMPLES})) {
    std::ifstream in(file);
    Read_report report;
    const Problem_input p = read_problem(in, report);
    if (report.has_issue || p.get_room().size() == 0) continue;
    if (!find_input_problem(p.get_room(), p.get_obstacles(), p.get_robot(),
                            p.get_source(), p.get_target())
             .empty())
      continue;
    std::string name = std::filesystem::path(file).stem().string();
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](char c) { return !std::isalnum(c); }),
               name.end());
    list.push_back({"File" + name, p});
  }
  return list;
}

class RoomWallsMethodsTest : public ::testing::TestWithParam<Walls_case> {};

TEST_P(RoomWallsMethodsTest, SameFreeRegionsAndPathsAsOneJoinPerEdge) {
  const Problem_input& p = GetParam().problem;
  const Polygon_2 reflected = reflect_robot(p.get_robot());
  std::vector<Polygon_2> one_by_one;
  std::vector<Polygon_2> aggregated;
  add_room_walls_one_join_per_edge(reflected, p.get_room(), one_by_one);
  add_room_walls(reflected, p.get_room(), aggregated);

  ASSERT_EQ(aggregated.size(), one_by_one.size());
  for (const Polygon_2& region : aggregated)
    EXPECT_TRUE(region.is_clockwise_oriented());
  Polygon_set_2 difference = region_set(aggregated);
  difference.symmetric_difference(region_set(one_by_one));
  EXPECT_TRUE(difference.is_empty());

  // The same cycles, vertex for vertex: then the arrangements and the paths
  // built from them must agree too.
  ASSERT_TRUE(same_cycles(aggregated, one_by_one))
      << "the two ways give the free regions as other cycles";
  const auto a = plan_from(p, reflected, aggregated);
  const auto b = plan_from(p, reflected, one_by_one);
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(a.second, b.second);
}

INSTANTIATE_TEST_SUITE_P(Generated, RoomWallsMethodsTest,
                         ::testing::ValuesIn(generated_cases()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(
    Chambers, RoomWallsMethodsTest,
    ::testing::Values(Walls_case{"OneChamber", chambered_room(1)},
                      Walls_case{"SixChambers", chambered_room(6)}),
    [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Files, RoomWallsMethodsTest,
                         ::testing::ValuesIn(file_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

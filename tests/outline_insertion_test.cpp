// The two ways of putting the free regions' outlines into the obstacles'
// union (planner/outline_insertion.h) against each other: the same
// vertices, edges and faces, and the same flags on both sides of every
// edge, on generated problems of every room shape, short outlines and long
// ones, one free region and several.

#include "bench/problem_generator.h"
#include "bench/arrangement_digest.h"
#include "planner/outline_insertion.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Outline_case {
  std::string name;
  Generator_options options;
};

std::ostream& operator<<(std::ostream& out, const Outline_case& c) {
  return out << c.name;
}

Outline_case make_case(const std::string& name, Room_shape room,
                       int room_vertices, Robot_shape robot, int obstacles,
                       double across_walls = 0) {
  Outline_case c;
  c.name = name;
  c.options.room = room;
  c.options.room_vertices = room_vertices;
  c.options.robot = robot;
  c.options.obstacles = obstacles;
  c.options.across_walls = across_walls;
  return c;
}

// The digest without its hash of cell means: those depend on where each
// face's boundary starts, which the two ways leave differently.
std::string without_cell_means(const std::string& digest) {
  return digest.substr(0, digest.find(" cell-hash"));
}

class OutlineInsertionTest : public ::testing::TestWithParam<Outline_case> {};

TEST_P(OutlineInsertionTest, OverlayGivesTheEdgesAndFlagsOfTheInsertion) {
  const Problem_input p = generate_problem(GetParam().options);
  const Polygon_2 reflected = reflect_robot(p.get_robot());
  const std::vector<Polygon_with_holes_2> c =
      make_c_obstacles(reflected, p.get_obstacles());
  std::vector<Polygon_2> regions;
  add_room_walls(reflected, p.get_room(), regions);
  ASSERT_FALSE(regions.empty());

  Polygon_set_2 obstacles_union;
  obstacles_union.join(c.begin(), c.end());
  Arrangement_2 inserted = obstacles_union.arrangement();
  insert_outlines(inserted, regions);
  Arrangement_2 overlaid;
  overlay_outlines(obstacles_union.arrangement(), regions, overlaid);
  EXPECT_EQ(without_cell_means(arrangement_digest(overlaid)),
            without_cell_means(arrangement_digest(inserted)));

  // The planner's own choice gives the same as either.
  Arrangement_2 built;
  build_arrangement(c, regions, built);
  EXPECT_EQ(without_cell_means(arrangement_digest(built)),
            without_cell_means(arrangement_digest(inserted)));
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, OutlineInsertionTest,
    ::testing::Values(
        make_case("SquareInRectangle", Room_shape::rectangle, 0, Robot_shape::square, 12),
        make_case("LInNotchedRoomAcrossWalls", Room_shape::notched, 0, Robot_shape::l_shape, 12, 0.4),
        make_case("TriangleInWalledRoom", Room_shape::walled, 0, Robot_shape::triangle, 8),
        make_case("SquareInLongComb", Room_shape::comb, 404, Robot_shape::square, 6),
        make_case("RoundRobotInRoundRoom", Room_shape::round, 300, Robot_shape::round, 4),
        make_case("LInLongZigzag", Room_shape::zigzag, 300, Robot_shape::l_shape, 5)),
    [](const auto& info) { return info.param.name; });

}  // namespace

// The configuration space: reflected robot, configuration-space obstacles,
// swept room walls and free regions.

#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "planner/polygon_interior.h"
#include "tests/support/polygon_compare.h"
#include "tests/support/shapes.h"

#include <gtest/gtest.h>

namespace {

const Polygon_2 unit_square = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
const Polygon_2 square_room = make_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

std::vector<Point_2> points_of(const Polygon_2& p) {
  return std::vector<Point_2>(p.vertices_begin(), p.vertices_end());
}

std::vector<Polygon_2> free_regions_of(const Polygon_2& robot,
                                       const Polygon_2& room) {
  std::vector<Polygon_2> regions;
  add_room_walls(reflect_robot(robot), room, regions);
  return regions;
}

// --- Reflected robot -------------------------------------------------------

TEST(ReflectRobot, CounterClockwiseRobotIsNegatedOnly) {
  const Polygon_2 r = reflect_robot(make_polygon({{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(points_of(r), points_of(make_polygon({{0, 0}, {-1, 0}, {0, -1}})));
}

TEST(ReflectRobot, ClockwiseRobotIsReversedKeepingTheFirstVertex) {
  const Polygon_2 r = reflect_robot(make_polygon({{0, 0}, {0, 1}, {1, 0}}));
  EXPECT_EQ(points_of(r), points_of(make_polygon({{0, 0}, {-1, 0}, {0, -1}})));
}

TEST(ReflectRobot, NegatesRationalCoordinatesExactly) {
  Polygon_2 robot;
  robot.push_back(Point_2(Number_type(1, 3), Number_type(0)));
  robot.push_back(Point_2(Number_type(0), Number_type(2, 7)));
  robot.push_back(Point_2(Number_type(-1, 5), Number_type(-1, 9)));
  const Polygon_2 r = reflect_robot(robot);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0], Point_2(Number_type(-1, 3), Number_type(0)));
  EXPECT_TRUE(r.is_counterclockwise_oriented());
}

// --- Configuration-space obstacles -----------------------------------------

TEST(CObstacles, SquareObstacleGrowsByTheReflectedUnitSquare) {
  const std::vector<Polygon_with_holes_2> c = make_c_obstacles(
      reflect_robot(unit_square), {rectangle(4, 4, 6, 6)});
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].number_of_holes(), 0u);
  EXPECT_TRUE(same_outline(c[0].outer_boundary(), rectangle(3, 3, 6, 6)))
      << outline_text(c[0].outer_boundary());
}

TEST(CObstacles, FollowTheObstaclesInputOrder) {
  const std::vector<Polygon_2> obstacles = {
      rectangle(4, 4, 6, 6), rectangle(1, 7, 2, 8), rectangle(7, 1, 9, 2)};
  const std::vector<Polygon_with_holes_2> c =
      make_c_obstacles(reflect_robot(unit_square), obstacles);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_TRUE(same_outline(c[0].outer_boundary(), rectangle(3, 3, 6, 6)));
  EXPECT_TRUE(same_outline(c[1].outer_boundary(), rectangle(0, 6, 2, 8)));
  EXPECT_TRUE(same_outline(c[2].outer_boundary(), rectangle(6, 0, 9, 2)));
}

TEST(CObstacles, NoObstaclesGiveNone) {
  EXPECT_TRUE(make_c_obstacles(reflect_robot(unit_square), {}).empty());
}

// --- Sweeping the robot along a segment -------------------------------------

struct Sweep_case {
  const char* name;
  Polygon_2 robot;  // counter-clockwise
  Point_2 p, q;
  Polygon_2 expected_outline;
  std::vector<Polygon_2> expected_holes;
};

const Polygon_2 l_shape =
    make_polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
// A cavity with a narrow mouth on the right: sweeping it upwards by more
// than the mouth's height closes the mouth and leaves a hole.
const Polygon_2 g_shape =
    make_polygon({{0, 0}, {4, 0}, {4, 1.5}, {3, 1.5}, {3, 1}, {1, 1}, {1, 3},
                  {3, 3}, {3, 2.5}, {4, 2.5}, {4, 4}, {0, 4}});

std::vector<Sweep_case> sweep_cases() {
  return {
      {"square along x", unit_square, Point_2(0, 0), Point_2(3, 0),
       rectangle(0, 0, 4, 1), {}},
      {"square diagonally", unit_square, Point_2(0, 0), Point_2(2, 1),
       make_polygon({{0, 0}, {1, 0}, {3, 1}, {3, 2}, {2, 2}, {0, 1}}), {}},
      {"square backwards and offset", unit_square, Point_2(5, 5), Point_2(5, 2),
       rectangle(5, 2, 6, 6), {}},
      {"square standing still", unit_square, Point_2(1, 1), Point_2(1, 1),
       rectangle(1, 1, 2, 2), {}},
      {"L along x", l_shape, Point_2(0, 0), Point_2(3, 0),
       make_polygon({{0, 0}, {5, 0}, {5, 1}, {4, 1}, {4, 2}, {0, 2}}), {}},
      {"L along y", l_shape, Point_2(0, 0), Point_2(0, 3),
       make_polygon({{0, 0}, {2, 0}, {2, 4}, {1, 4}, {1, 5}, {0, 5}}), {}},
      {"L diagonally", l_shape, Point_2(0, 0), Point_2(1, 1),
       make_polygon({{0, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3},
                     {0, 2}}),
       {}},
      {"G upwards closes its mouth", g_shape, Point_2(0, 0), Point_2(0, 1.25),
       make_polygon({{0, 0}, {4, 0}, {4, 5.25}, {0, 5.25}}),
       {rectangle(1, 2.25, 3, 3)}},
  };
}

TEST(SweepAlongSegment, GivesTheExactSweptRegion) {
  for (const Sweep_case& c : sweep_cases()) {
    SCOPED_TRACE(c.name);
    const Polygon_with_holes_2 swept = sweep_along_segment(c.robot, c.p, c.q);
    EXPECT_TRUE(same_outline(swept.outer_boundary(), c.expected_outline))
        << outline_text(swept.outer_boundary());
    ASSERT_EQ(swept.number_of_holes(), c.expected_holes.size());
    auto hole = swept.holes_begin();
    for (const Polygon_2& expected : c.expected_holes) {
      EXPECT_TRUE(same_outline(*hole, expected)) << outline_text(*hole);
      ++hole;
    }
  }
}

// --- Free regions ----------------------------------------------------------

TEST(AddRoomWalls, SquareRoomGivesOneFreeRegion) {
  const std::vector<Polygon_2> regions = free_regions_of(unit_square, square_room);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_TRUE(same_outline(regions[0], rectangle(0, 0, 9, 9)))
      << outline_text(regions[0]);
  EXPECT_TRUE(regions[0].is_clockwise_oriented());
}

TEST(AddRoomWalls, AppendsToTheRegionsGiven) {
  std::vector<Polygon_2> regions = {rectangle(50, 50, 51, 51)};
  add_room_walls(reflect_robot(unit_square), square_room, regions);
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_TRUE(same_outline(regions[0], rectangle(50, 50, 51, 51)));
}

TEST(AddRoomWalls, RoomWithoutVerticesGivesNoRegion) {
  EXPECT_TRUE(free_regions_of(unit_square, Polygon_2()).empty());
}

TEST(AddRoomWalls, RoomTheRobotFitsNowhereGivesNoRegion) {
  EXPECT_TRUE(free_regions_of(unit_square, rectangle(0, 0, 0.75, 5)).empty());
}

TEST(AddRoomWalls, NonConvexRobotInNonConvexRoom) {
  // An L-shaped room and an L-shaped robot whose reference point is its
  // corner: the robot fits into both arms.
  const Polygon_2 room =
      make_polygon({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
  const std::vector<Polygon_2> regions = free_regions_of(l_shape, room);
  ASSERT_EQ(regions.size(), 1u);
  // Reference positions: the bar (x..x+2, y..y+1) and the block above its
  // left end (x..x+1, y+1..y+2) must both stay inside the room's two arms.
  EXPECT_TRUE(same_outline(
      regions[0], make_polygon({{0, 0}, {8, 0}, {8, 2}, {3, 2}, {3, 3}, {2, 3},
                                {2, 8}, {0, 8}})))
      << outline_text(regions[0]);
}

// Two rooms side by side joined by a thin wall: two free regions.
TEST(AddRoomWalls, ThinWallSplitsTheRoomInTwoRegions) {
  const Polygon_2 room =
      make_polygon({{0, 0}, {20, 0}, {20, 10}, {10.5, 10}, {10.5, 0.5},
                    {10, 0.5}, {10, 10}, {0, 10}});
  const std::vector<Polygon_2> regions = free_regions_of(unit_square, room);
  ASSERT_EQ(regions.size(), 2u);
  const bool first_left = same_outline(regions[0], rectangle(0, 0, 9, 9));
  EXPECT_TRUE(same_outline(regions[first_left ? 0 : 1], rectangle(0, 0, 9, 9)));
  EXPECT_TRUE(
      same_outline(regions[first_left ? 1 : 0], rectangle(10.5, 0, 19, 9)));
}

// A chamber outside the room, reached from outside through a channel that is
// narrower than the robot: the swept walls enclose positions at which the
// robot stands wholly outside the room. They are no free region.
TEST(AddRoomWalls, HoleOutsideTheRoomIsNoFreeRegion) {
  const Polygon_2 room = make_polygon(
      {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {4, 7}, {8, 7}, {8, 3}, {6.5, 3},
       {6.5, 0}, {14, 0}, {14, 10}, {0, 10}});
  const std::vector<Polygon_2> regions = free_regions_of(unit_square, room);
  ASSERT_EQ(regions.size(), 1u);
  // The room's region goes around the chamber; the chamber's (4, 3)-(7, 6)
  // is not among them.
  const Point_2 in_chamber(5, 4);
  EXPECT_EQ(CGAL::bounded_side_2(regions[0].vertices_begin(),
                                 regions[0].vertices_end(), in_chamber, Kernel()),
            CGAL::ON_UNBOUNDED_SIDE);
  EXPECT_EQ(CGAL::bounded_side_2(regions[0].vertices_begin(),
                                 regions[0].vertices_end(), Point_2(1, 1),
                                 Kernel()),
            CGAL::ON_BOUNDED_SIDE);
}

// A chamber in the room's corner, walled off by a thin wall that leaves a
// gap narrower than the robot: its positions are a free region of their own.
TEST(AddRoomWalls, ClosedOffChamberInsideTheRoomIsAFreeRegion) {
  const Polygon_2 room = make_polygon(
      {{0, 0}, {14, 0}, {14, 10}, {4.5, 10}, {4.5, 5.5}, {0.5, 5.5}, {0.5, 6},
       {4, 6}, {4, 10}, {0, 10}});
  const std::vector<Polygon_2> regions = free_regions_of(unit_square, room);
  ASSERT_EQ(regions.size(), 2u);
  int chambers = 0;
  for (const Polygon_2& region : regions)
    if (same_outline(region, rectangle(0, 6, 3, 9))) ++chambers;
  EXPECT_EQ(chambers, 1);
}

TEST(AddRoomWalls, SelfCrossingRoomIsSweptWithoutFailing) {
  // A bow tie: two triangles meeting at (10, 5).
  const Polygon_2 room =
      make_polygon({{0, 0}, {20, 10}, {20, 0}, {0, 10}});
  std::vector<Polygon_2> regions;
  EXPECT_NO_THROW(add_room_walls(reflect_robot(unit_square), room, regions));
  EXPECT_EQ(regions.size(), 2u);
}

// --- Interior points -------------------------------------------------------

TEST(InteriorPoint, LiesStrictlyInside) {
  const std::vector<std::pair<const char*, Polygon_2>> cases = {
      {"triangle", make_polygon({{0, 0}, {4, 0}, {0, 4}})},
      {"clockwise square", make_polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
      {"thin sliver", make_polygon({{0, 0}, {1000, 1}, {0, 0.001}})},
      // The triangle at the lowest-left corner holds the notch's vertex.
      {"notch into the corner triangle",
       make_polygon({{0, 0}, {10, 0}, {1, 1}, {0, 10}})},
      {"comb", make_polygon({{0, 0}, {9, 0}, {9, 5}, {8, 5}, {8, 1}, {6, 1},
                             {6, 5}, {5, 5}, {5, 1}, {1, 1}, {1, 5}, {0, 5}})},
      {"collinear vertices", make_polygon({{0, 0}, {1, 0}, {2, 0}, {2, 2},
                                           {1, 2}, {0, 2}, {0, 1}})},
      {"clockwise with a vertex on the chord",
       make_polygon({{0, 0}, {0, 4}, {2, 2}, {4, 4}, {4, 0}})},
      {"lowest vertex shared by a flat bottom",
       make_polygon({{0, 0}, {6, 0}, {6, 1}, {3, 0.5}, {0, 1}})},
      // Two lobes touching at their common lowest-left vertex, as a hole of
      // a union may: the outline passes (0, 0) twice.
      {"touching itself at the lowest vertex",
       make_polygon({{0, 0}, {4, 1}, {4, 3}, {0, 0}, {-1, 3}, {-3, 2}})},
      {"touching itself at another vertex",
       make_polygon({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1},
                     {0, 1}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const Point_2 p = interior_point(c.second);
    EXPECT_EQ(CGAL::bounded_side_2(c.second.vertices_begin(),
                                   c.second.vertices_end(), p, Kernel()),
              CGAL::ON_BOUNDED_SIDE);
  }
}

}  // namespace

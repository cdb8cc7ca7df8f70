// The sum of a non-convex robot with a convex obstacle as the union of the
// sums of the robot's convex pieces, held against the library's sum by
// reduced convolution: the same point set, and the same outlines vertex
// for vertex (a vertex where an outline runs straight on included), on
// generated robots of every kind and obstacles of every kind.

#include "bench/large_rooms.h"
#include "bench/problem_generator.h"
#include "planner/configuration_space.h"
#include "planner/convex_partition.h"
#include "planner/convex_sum.h"
#include "planner/piecewise_sum.h"
#include "planner/types.h"
#include "tests/support/partition_shapes.h"
#include "tests/support/polygon_compare.h"
#include "tests/support/shapes.h"

#include <CGAL/convex_hull_2.h>
#include <CGAL/minkowski_sum_2.h>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

const double pi = 3.14159265358979323846;

Number_type on_grid(double x, double grid) {
  return Number_type(std::round(x * grid) / grid);
}

// A star of n vertices alternating between the two radii, on the grid of
// 1/4096.
Polygon_2 star(int n, double outer, double inner) {
  Polygon_2 p;
  for (int i = 0; i < n; ++i) {
    const double r = i % 2 == 0 ? outer : inner, a = 2 * pi * i / n;
    p.push_back(Point_2(on_grid(r * std::cos(a), 4096),
                        on_grid(r * std::sin(a), 4096)));
  }
  return p;
}

// The outline with a vertex put into the middle of every edge.
Polygon_2 with_midpoints(const Polygon_2& p) {
  Polygon_2 q;
  for (std::size_t i = 0; i < p.size(); ++i) {
    q.push_back(p[i]);
    q.push_back(CGAL::midpoint(p[i], p[(i + 1) % p.size()]));
  }
  return q;
}

struct Named {
  std::string name;
  Polygon_2 polygon;
};

std::vector<Named> robots() {
  std::vector<Named> r;
  for (int n : {6, 10, 24, 60})
    r.push_back({"star " + std::to_string(n), star(n, 0.5, 0.2)});
  r.push_back({"deep star", star(16, 0.5, 0.04)});
  Generator_options l;
  l.robot = Robot_shape::l_shape;
  r.push_back({"L", make_robot(l)});
  r.push_back({"L with midpoints", with_midpoints(make_robot(l))});
  for (int steps : {2, 5, 12})
    r.push_back({"staircase " + std::to_string(steps), staircase(steps)});
  for (int teeth : {1, 4, 9})
    r.push_back({"comb " + std::to_string(teeth), comb(teeth)});
  r.push_back({"comb with midpoints", with_midpoints(comb(3))});
  // A cavity with a narrow mouth: small obstacles leave holes in the sum.
  r.push_back({"G", make_polygon({{0, 0}, {4, 0}, {4, 1.5}, {3, 1.5}, {3, 1},
                                  {1, 1}, {1, 3}, {3, 3}, {3, 2.5}, {4, 2.5},
                                  {4, 4}, {0, 4}})});
  r.push_back({"G with midpoints", with_midpoints(r.back().polygon)});
  r.push_back({"nearly round", nearly_round(400)});
  for (unsigned seed = 1; seed <= 4; ++seed)
    r.push_back({"floor plan " + std::to_string(seed),
                 random_floor_plan(seed, 6, 5, true).outer_boundary()});
  return r;
}

Polygon_2 hull_of(const std::vector<Point_2>& points) {
  Polygon_2 hull;
  CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
  return hull;
}

std::vector<Named> obstacles() {
  std::vector<Named> o = {
      {"unit square", rectangle(3, 3, 4, 4)},
      {"tiny square", rectangle(0.5, 0.5, 0.625, 0.625)},
      // Wider than the G's mouth, narrower than its cavity.
      {"square 1.25", rectangle(0, 0, 1.25, 1.25)},
      {"triangle 1.5", make_polygon({{0, 0}, {1.5, 0}, {0.75, 1.25}})},
      {"wide bar", rectangle(-2, 1, 5, 1.25)},
      {"triangle", make_polygon({{0, 0}, {1, 0}, {0, 1}})},
      {"square with a vertex in the middle of a side",
       make_polygon({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}})},
  };
  std::mt19937 random(7);
  for (int k = 0; k < 8; ++k) {
    const double radius = std::pow(2.0, static_cast<int>(random() % 7) - 4);
    std::vector<Point_2> points;
    const int count = 3 + static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) {
      const double a = 2 * pi * (random() % 1000) / 1000.0;
      points.push_back(Point_2(on_grid(radius * std::cos(a), 256),
                               on_grid(radius * std::sin(a), 256)));
    }
    const Polygon_2 hull = hull_of(points);
    if (hull.size() >= 3) o.push_back({"random " + std::to_string(k), hull});
  }
  return o;
}

// Whether two outlines list the same vertices in the same cyclic order.
bool same_cycle(const Polygon_2& a, const Polygon_2& b) {
  const std::size_t n = a.size();
  if (b.size() != n) return false;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t i = 0;
    while (i < n && a[i] == b[(i + k) % n]) ++i;
    if (i == n) return true;
  }
  return n == 0;
}

void expect_same_sum(const Polygon_with_holes_2& expected,
                     const Polygon_with_holes_2& sum) {
  Polygon_set_2 difference(expected);
  difference.symmetric_difference(sum);
  EXPECT_TRUE(difference.is_empty());
  EXPECT_TRUE(same_cycle(sum.outer_boundary(), expected.outer_boundary()))
      << "expected " << outline_text(expected.outer_boundary()) << "\ngot "
      << outline_text(sum.outer_boundary());
  ASSERT_EQ(sum.number_of_holes(), expected.number_of_holes());
  for (auto h = expected.holes_begin(); h != expected.holes_end(); ++h) {
    int matches = 0;
    for (auto g = sum.holes_begin(); g != sum.holes_end(); ++g)
      if (same_cycle(*g, *h)) ++matches;
    EXPECT_EQ(matches, 1) << "hole " << outline_text(*h);
  }
}

TEST(PiecewiseSum, IsTheLibrarysSumVertexForVertex) {
  int with_holes = 0;
  for (const Named& robot : robots()) {
    const Polygon_2 reflected = reflect_robot(robot.polygon);
    const std::vector<Polygon_2> pieces = convex_partition(reflected);
    for (const Named& obstacle : obstacles()) {
      SCOPED_TRACE(robot.name + " with " + obstacle.name);
      const Polygon_with_holes_2 expected =
          CGAL::minkowski_sum_2(reflected, obstacle.polygon);
      if (expected.number_of_holes() > 0) ++with_holes;
      expect_same_sum(expected, piecewise_minkowski_sum(reflected, pieces,
                                                        obstacle.polygon));
    }
  }
  EXPECT_GT(with_holes, 3);
}

// The planner's step takes that way for a non-convex robot and the
// library's for a convex one, whose sum is linear.
TEST(PiecewiseSum, CObstaclesAreTheLibrarysSums) {
  std::vector<Polygon_2> obstacle_list;
  for (const Named& obstacle : obstacles()) obstacle_list.push_back(obstacle.polygon);
  for (const Polygon_2& robot :
       {star(12, 0.5, 0.25), comb(3), rectangle(0, 0, 1, 1), nearly_round(7)}) {
    const Polygon_2 reflected = reflect_robot(robot);
    const std::vector<Polygon_with_holes_2> c =
        make_c_obstacles(reflected, obstacle_list);
    ASSERT_EQ(c.size(), obstacle_list.size());
    for (std::size_t i = 0; i < c.size(); ++i) {
      SCOPED_TRACE(outline_text(robot) + " with obstacle " + std::to_string(i));
      expect_same_sum(CGAL::minkowski_sum_2(reflected, obstacle_list[i]), c[i]);
    }
  }
}

TEST(ConvexSum, IsTheLibrarysSum) {
  const std::vector<Named> shapes = obstacles();
  for (const Named& a : shapes)
    for (const Named& b : shapes) {
      SCOPED_TRACE(a.name + " with " + b.name);
      const Polygon_2 sum = convex_sum(a.polygon, b.polygon);
      EXPECT_TRUE(sum.is_convex() && sum.is_counterclockwise_oriented());
      EXPECT_TRUE(same_outline(
          sum, CGAL::minkowski_sum_2(a.polygon, b.polygon).outer_boundary()))
          << outline_text(sum);
      EXPECT_EQ(canonical_outline(sum).size(), sum.size());
    }
}

}  // namespace

// The swept region of a segment held against the geometry library's own
// Minkowski sum by full convolution: a file of its own, since that sum's
// templates take as long to compile as all the other configuration-space
// tests together.

#include "planner/planning_steps.h"
#include "tests/support/polygon_compare.h"
#include "tests/support/shapes.h"

#include <CGAL/minkowski_sum_2.h>

#include <gtest/gtest.h>

namespace {

// The sweep equals the Minkowski sum with a segment wherever the library can
// compute that sum: a convex robot with full convolution.
TEST(SweepAlongSegment, MatchesFullConvolutionForConvexRobots) {
  const Polygon_2 triangle = make_polygon({{0, 0}, {2, 0}, {1, 3}});
  const Point_2 p(-1, 2), q(3, -1);
  Polygon_2 segment;
  segment.push_back(p);
  segment.push_back(q);
  const Polygon_with_holes_2 expected =
      CGAL::minkowski_sum_by_full_convolution_2(triangle, segment);
  const Polygon_with_holes_2 swept = sweep_along_segment(triangle, p, q);
  EXPECT_TRUE(same_outline(swept.outer_boundary(), expected.outer_boundary()));
  EXPECT_EQ(swept.number_of_holes(), 0u);
}

}  // namespace

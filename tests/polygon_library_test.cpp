// Behaviour of the geometry library's polygon operations that the
// configuration-space steps are built on.

#include "planner/planning_steps.h"
#include "tests/support/polygon_compare.h"
#include "tests/support/shapes.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/minkowski_sum_2.h>

#include <gtest/gtest.h>

namespace {

// The test expects the library's Minkowski sum to throw CGAL::Failure_exception when one operand
// is a two-vertex polygon, here the segment from (0,0) to (3,0), rather than return a result.
TEST(LibraryBehaviour, MinkowskiSumRefusesATwoVertexPolygon) {
  Polygon_2 segment;
  segment.push_back(Point_2(0, 0));
  segment.push_back(Point_2(3, 0));
  EXPECT_THROW(CGAL::minkowski_sum_2(reflect_robot(rectangle(0, 0, 1, 1)),
                                     segment),
               CGAL::Failure_exception);
}

// (The default overload, through polylines, empties the result instead.)
TEST(LibraryBehaviour, JoinOfDisjointPolygonsWithTagFalseLeavesTheResult) {
  const Polygon_with_holes_2 a(rectangle(0, 0, 1, 1));
  const Polygon_with_holes_2 b(rectangle(3, 0, 4, 1));
  // kept starts as a copy of a, so the check below shows that a join of disjoint rectangles that
  // returns false leaves the output argument holding a's outline.
  Polygon_with_holes_2 kept = a;
  EXPECT_FALSE(CGAL::join(a, b, kept, CGAL::Tag_false()));
  EXPECT_TRUE(same_outline(kept.outer_boundary(), rectangle(0, 0, 1, 1)));
}

// The edges cross at (1,1), splitting the outline into a left and a right triangle; (0.25,1) lies
// in the left one, while a ray to the right from (1,0.25) crosses two edges, so that point is
// outside.
TEST(LibraryBehaviour, BoundedSideWorksOnASelfCrossingOutline) {
  const Polygon_2 bow_tie = make_polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  EXPECT_EQ(CGAL::bounded_side_2(bow_tie.vertices_begin(),
                                 bow_tie.vertices_end(), Point_2(0.25, 1),
                                 Kernel()),
            CGAL::ON_BOUNDED_SIDE);
  EXPECT_EQ(CGAL::bounded_side_2(bow_tie.vertices_begin(),
                                 bow_tie.vertices_end(), Point_2(1, 0.25),
                                 Kernel()),
            CGAL::ON_UNBOUNDED_SIDE);
}

}  // namespace

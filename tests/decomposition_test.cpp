// Vertical decomposition: which walls are drawn, where edges are split, and
// what the wall set holds afterwards.

#include "planner/path_planner_algorithm.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Joins each point to the next and the last back to the first through the modulo. Three points
// give three sides, for example 0-1, 1-2 and 2-0. An empty list gives no side, and a single point
// gives one zero-length side from the point to itself.
std::vector<Segment_2> polygon_sides(const std::vector<Point_2>& points) {
  std::vector<Segment_2> sides;
  for (std::size_t i = 0; i < points.size(); ++i)
    sides.push_back(Segment_2(points[i], points[(i + 1) % points.size()]));
  return sides;
}

// The input segments cut at the given points, plus the walls: every edge
// that the decomposed arrangement must have, and no other.
std::vector<Edge_ends> expected_edges(const std::vector<Segment_2>& segments,
                                      const std::vector<Point_2>& splits,
                                      const std::vector<Edge_ends>& walls) {
  // Walls are already whole edges, so they go in as given. Each input segment then adds the pieces
  // between its consecutive cut points. The result is sorted, so the order in which the segments
  // and walls were listed does not matter.
  std::vector<Edge_ends> edges(walls.begin(), walls.end());
  for (const Segment_2& s : segments) {
    // The two ends are always cut points. A split that falls on an end is skipped, since keeping
    // it would make a zero-length edge.
    std::vector<Point_2> cuts{s.source(), s.target()};
    for (const Point_2& p : splits)
      if (s.has_on(p) && p != s.source() && p != s.target()) cuts.push_back(p);
    // compare_xy orders by x and then by y, so the cuts along a vertical segment are ordered by
    // height. For the triangle's base (0,0)-(4,0) with the split (2,0), the cuts give (0,0)-(2,0)
    // and (2,0)-(4,0).
    std::sort(cuts.begin(), cuts.end(), [](const Point_2& a, const Point_2& b) {
      return CGAL::compare_xy(a, b) == CGAL::SMALLER;
    });
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
      edges.push_back(make_edge_ends(cuts[i], cuts[i + 1]));
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

// A vertical wall at x from y0 to y1, in the same edge-ends form that the arrangement's edges are
// compared in.
Edge_ends wall(int x, int y0, int y1) {
  return make_edge_ends(Point_2(x, y0), Point_2(x, y1));
}

// Each wall is listed once, but the decomposition must return two halfedges for it. bounded_faces
// leaves out the unbounded face.
struct Decomposition_case {
  std::string name;
  std::vector<Segment_2> segments;
  std::vector<Edge_ends> walls;
  std::vector<Point_2> splits;  // where input edges are cut by a wall's end
  std::size_t bounded_faces;
};

std::ostream& operator<<(std::ostream& out, const Decomposition_case& c) {
  return out << c.name;
}

class Decomposition : public testing::TestWithParam<Decomposition_case> {};

TEST_P(Decomposition, DrawsTheWallsSplitsTheEdgesAndReturnsBothHalfedges) {
  const Decomposition_case& c = GetParam();
  Arrangement_2 arr = arrangement_of_segments(c.segments);
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(arr, walls);

  // Every wall must come back as a halfedge and its twin, so the set is twice the number of listed
  // walls.
  EXPECT_EQ(walls.size(), 2 * c.walls.size());
  std::vector<Edge_ends> wall_edges;
  for (const Halfedge_handle& h : walls) {
    EXPECT_EQ(walls.count(h->twin()), 1u) << "twin missing";
    // Keeps only the halfedge that runs upward, lower end first, so each wall is counted once
    // against the expected list.
    if (CGAL::compare_xy(h->source()->point(), h->target()->point()) ==
        CGAL::SMALLER)
      wall_edges.push_back(edge_ends(h));
  }
  std::sort(wall_edges.begin(), wall_edges.end());
  std::vector<Edge_ends> expected_walls = c.walls;
  std::sort(expected_walls.begin(), expected_walls.end());
  EXPECT_EQ(wall_edges, expected_walls);

  // The edges are compared as a whole: the input pieces, the walls, and nothing else.
  EXPECT_EQ(edges_of(arr), expected_edges(c.segments, c.splits, c.walls));
  // number_of_faces includes the unbounded face, which is removed here to match bounded_faces.
  EXPECT_EQ(arr.number_of_faces() - 1, c.bounded_faces);
  EXPECT_EQ(first_face_not_a_cell(arr), "");
  EXPECT_TRUE(arr.is_valid());
}

Point_2 p(int x, int y) { return Point_2(x, y); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Decomposition,
    testing::Values(
        Decomposition_case{"EmptyArrangement", {}, {}, {}, 0},
        Decomposition_case{"RectangleAlone", box_sides(0, 0, 4, 2), {}, {}, 1},
        Decomposition_case{"TriangleGetsOneWallAndASplitBottom",
                           polygon_sides({p(0, 0), p(4, 0), p(2, 3)}),
                           {wall(2, 0, 3)},
                           {p(2, 0)},
                           2},
        Decomposition_case{"DiamondWallAddedOnceBetweenItsTips",
                           polygon_sides({p(0, 2), p(2, 0), p(4, 2), p(2, 4)}),
                           {wall(2, 0, 4)},
                           {},
                           2},
        // (3,1) lies straight below the long edge and (3,3) straight above
        // it: one split at (3,2), where both walls end.
        Decomposition_case{"VerticesStraightBelowAndAboveOneEdge",
                           {seg(0, 2, 6, 2), seg(2, 0, 3, 1), seg(3, 3, 4, 4)},
                           {wall(2, 0, 2), wall(3, 1, 2), wall(3, 2, 3),
                            wall(4, 2, 4)},
                           {p(2, 2), p(3, 2), p(4, 2)},
                           2},
        Decomposition_case{"SeveralVerticesBelowOneLongEdge",
                           {seg(0, 4, 8, 4), seg(1, 1, 2, 0), seg(3, 1, 4, 0)},
                           {wall(1, 1, 4), wall(2, 0, 4), wall(3, 1, 4),
                            wall(4, 0, 4)},
                           {p(1, 4), p(2, 4), p(3, 4), p(4, 4)},
                           2},
        // Vertices on the line of a vertical edge see its nearer end.
        Decomposition_case{"VerticesOnTheLineOfAVerticalEdge",
                           {seg(2, 2, 2, 4), seg(1, -1, 2, 0), seg(2, 6, 3, 7)},
                           {wall(2, 0, 2), wall(2, 4, 6)},
                           {},
                           0},
        // A triangular obstacle in a box: walls outside it to the box and
        // one inside it, from its apex down to its base.
        Decomposition_case{"TriangleInsideABox",
                           joined(box_sides(0, 0, 6, 4),
                                  polygon_sides({p(2, 1), p(4, 1), p(3, 3)})),
                           {wall(2, 0, 1), wall(2, 1, 4), wall(4, 0, 1),
                            wall(4, 1, 4), wall(3, 3, 4), wall(3, 1, 3)},
                           {p(2, 0), p(2, 4), p(4, 0), p(4, 4), p(3, 4),
                            p(3, 1)},
                           7}),
    [](const testing::TestParamInfo<Decomposition_case>& info) {
      return info.param.name;
    });

// The set starts full of the triangle's own halfedges. Afterwards only the two halfedges of the
// apex wall may remain.
TEST(DecompositionWallSet, PreviousContentsAreDiscarded) {
  Arrangement_2 arr =
      arrangement_of_segments(polygon_sides({p(0, 0), p(4, 0), p(2, 3)}));
  std::set<Halfedge_handle> walls;
  for (auto h = arr.halfedges_begin(); h != arr.halfedges_end(); ++h)
    walls.insert(h);
  Path_planner_algorithm::add_vertical_decomposition(arr, walls);
  ASSERT_EQ(walls.size(), 2u);
  for (const Halfedge_handle& h : walls)
    EXPECT_EQ(edge_ends(h), wall(2, 0, 3));

  // The rectangle's sides are vertical, so it needs no wall. The handle taken from it must still
  // be dropped, which leaves the set empty.
  Arrangement_2 rectangle = arrangement_of_segments(box_sides(0, 0, 4, 2));
  walls.insert(rectangle.halfedges_begin());
  Path_planner_algorithm::add_vertical_decomposition(rectangle, walls);
  EXPECT_TRUE(walls.empty());
}

TEST(DecompositionWallSet, ForbiddenAndFreeFacesAlikeAreDecomposed) {
  // A non-convex obstacle from the polygon set, inside a free box.
  Arrangement_2 arr = arrangement_of_union({make_polygon(
      {p(1, 1), p(5, 2), p(9, 1), p(7, 5), p(5, 3), p(3, 6)})});
  // The box sides are converted to the arrangement's segment type so they can be inserted into the
  // arrangement that already holds the obstacle.
  std::vector<Arr_segment_2> box;
  for (const Segment_2& s : box_sides(0, 0, 10, 7)) box.push_back(Arr_segment_2(s));
  CGAL::insert(arr, box.begin(), box.end());
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(arr, walls);
  EXPECT_EQ(first_face_not_a_cell(arr), "");
  // An odd size would mean some halfedge came back without its twin.
  EXPECT_EQ(walls.size() % 2, 0u);
  for (const Halfedge_handle& h : walls)
    EXPECT_EQ(h->source()->point().x(), h->target()->point().x());
  // Two walls from every vertex of the obstacle, none from the box corners;
  // (5,2) and (5,3) share theirs.
  EXPECT_EQ(walls.size(), 2u * 11u);
}

// Only a vertex or an edge can end a wall. Toward a face or an empty feature, the call must return
// a null handle and change nothing.
TEST(VerticalSegment, NoWallTowardsAFaceOrNothing) {
  Arrangement_2 arr =
      arrangement_of_segments(polygon_sides({p(0, 0), p(4, 0), p(2, 3)}));
  const Vertex_handle v = arr.vertices_begin();
  const std::size_t edges = arr.number_of_edges();
  const Face_const_handle unbounded = arr.unbounded_face();
  EXPECT_EQ(Path_planner_algorithm::add_vertical_segment(
                arr, v, Decomposition_feature(unbounded)),
            Halfedge_handle());
  EXPECT_EQ(Path_planner_algorithm::add_vertical_segment(
                arr, v, Decomposition_feature()),
            Halfedge_handle());
  // The edge count is unchanged, so neither call inserted anything.
  EXPECT_EQ(arr.number_of_edges(), edges);
}

TEST(VerticalSegment, WallToAVertexRunsFromTheVertex) {
  // Two points on one vertical line, nothing between them.
  Arrangement_2 arr =
      arrangement_of_segments({seg(0, 0, 1, 1), seg(1, 3, 2, 4)});
  Vertex_handle lower, upper;
  for (auto v = arr.vertices_begin(); v != arr.vertices_end(); ++v) {
    if (v->point() == p(1, 1)) lower = v;
    if (v->point() == p(1, 3)) upper = v;
  }
  const Halfedge_handle h = Path_planner_algorithm::add_vertical_segment(
      arr, lower, Decomposition_feature(Vertex_const_handle(upper)));
  ASSERT_NE(h, Halfedge_handle());
  EXPECT_EQ(edge_ends(h), wall(1, 1, 3));
  // The two input segments plus the new wall make three edges. Nothing else was split.
  EXPECT_EQ(arr.number_of_edges(), 3u);
}

}  // namespace

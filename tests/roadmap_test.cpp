// The roadmap search: which path it returns between free cells, and what it
// reports when the source or the target is not free or cannot be reached.

#include "planner/cell_interior.h"
#include "planner/path_planner_algorithm.h"
#include "planner/roadmap_points.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

typedef Path_planner_algorithm Planner;

const char* const not_free_line = "Source or target are not in free space!\n";

Point_2 p(double x, double y) { return Point_2(x, y); }

struct Path_case {
  std::string name;
  std::vector<Segment_2> segments;
  std::vector<Point_2> forbidden;  // interior points of forbidden faces
  Point_2 s;
  Point_2 t;
  std::vector<Point_2> path;
};

std::ostream& operator<<(std::ostream& out, const Path_case& c) {
  return out << c.name;
}

class Roadmap_path : public testing::TestWithParam<Path_case> {};

TEST_P(Roadmap_path, ReturnsThePathByItsPoints) {
  const Path_case& c = GetParam();
  Arrangement_2 arr = arrangement_of_segments(c.segments);
  forbid_faces_at(arr, c.forbidden);
  std::ostringstream messages;
  const std::vector<Point_2> path = Planner::find_path(arr, c.s, c.t, messages);
  EXPECT_EQ(path, c.path) << describe(path);
  EXPECT_EQ(messages.str(), c.path.empty() ? not_free_line : "");
}

// The box [0,6] x [0,2] cut into three squares.
const std::vector<Segment_2> three_squares =
    joined(box_sides(0, 0, 6, 2), {seg(2, 0, 2, 2), seg(4, 0, 4, 2)});
const std::vector<Segment_2> two_squares =
    joined(box_sides(0, 0, 4, 2), {seg(2, 0, 2, 2)});
// Two faces of [0,8] x [0,4] that share the edges of x = 4 below and above
// (4, y).
std::vector<Segment_2> two_shared_edges(int y) {
  return joined(box_sides(0, 0, 8, 4), {seg(4, 0, 4, y), seg(4, y, 4, 4)});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Roadmap_path,
    testing::Values(
        Path_case{"SameFace", box_sides(0, 0, 4, 2), {}, p(1, 1), p(3, 1),
                  {p(1, 1), p(3, 1)}},
        Path_case{"SameFaceSamePoint", box_sides(0, 0, 4, 2), {}, p(1, 1),
                  p(1, 1), {p(1, 1), p(1, 1)}},
        Path_case{"TwoFacesSharingOneEdge", two_squares, {}, p(1, 1), p(3, 1),
                  {p(1, 1), p(2, 1), p(3, 1)}},
        Path_case{"ThreeFacesMidpointCentroidMidpoint", three_squares, {},
                  p(1, 1), p(5, 1),
                  {p(1, 1), p(2, 1), p(3, 1), p(4, 1), p(5, 1)}},
        // Centroids at y = 1.8: the upper edge's midpoint (4, 2.5) is nearer
        // than the lower one's (4, 0.5).
        Path_case{"TwoSharedEdgesShorterUpperRoute", two_shared_edges(1), {},
                  p(1, 1), p(7, 1), {p(1, 1), p(4, 2.5), p(7, 1)}},
        // Centroids at y = 2.2: the lower edge's midpoint (4, 1.5) is nearer.
        Path_case{"TwoSharedEdgesShorterLowerRoute", two_shared_edges(3), {},
                  p(1, 1), p(7, 1), {p(1, 1), p(4, 1.5), p(7, 1)}},
        Path_case{"SourceInAForbiddenFace", two_squares, {p(1, 1)}, p(1, 1),
                  p(3, 1), {}},
        Path_case{"TargetInAForbiddenFace", two_squares, {p(3, 1)}, p(1, 1),
                  p(3, 1), {}},
        Path_case{"BothInForbiddenFaces", two_squares, {p(1, 1), p(3, 1)},
                  p(1, 1), p(3, 1), {}},
        Path_case{"SourceOutsideEveryBoundedFace", two_squares, {}, p(9, 9),
                  p(3, 1), {}},
        Path_case{"TargetOutsideEveryBoundedFace", two_squares, {}, p(1, 1),
                  p(-1, 1), {}},
        Path_case{"EmptyArrangement", {}, {}, p(1, 1), p(3, 1), {}},
        Path_case{"ForbiddenFaceBetween", three_squares, {p(3, 1)}, p(1, 1),
                  p(5, 1), {p(1, 1)}},
        Path_case{"FacesTouchingOnlyAtAVertex",
                  joined(box_sides(0, 0, 2, 2), box_sides(2, 2, 4, 4)), {},
                  p(1, 1), p(3, 3), {p(1, 1)}},
        // On an edge between a free and a forbidden face: the free side.
        Path_case{"SourceOnEdgeForbiddenLeft", two_squares, {p(1, 1)},
                  p(2, 1), p(3, 1), {p(2, 1), p(3, 1)}},
        Path_case{"SourceOnEdgeForbiddenRight", two_squares, {p(3, 1)},
                  p(2, 1), p(1, 1), {p(2, 1), p(1, 1)}},
        Path_case{"TargetOnEdgeForbiddenLeft", two_squares, {p(1, 1)},
                  p(3, 1), p(2, 1), {p(3, 1), p(2, 1)}},
        // On a vertex where only one incident cell is free: that cell.
        Path_case{"SourceOnAVertexWithOneFreeCell",
                  joined(box_sides(0, 0, 4, 4),
                         {seg(2, 0, 2, 4), seg(0, 2, 4, 2)}),
                  {p(3, 1), p(3, 3), p(1, 3)}, p(2, 2), p(1, 1),
                  {p(2, 2), p(1, 1)}},
        // A free bounded face of the outer boundary is a cell too, even when
        // s lies on that boundary.
        Path_case{"SourceOnTheOuterBoundary", two_squares, {}, p(0, 1),
                  p(3, 1), {p(0, 1), p(2, 1), p(3, 1)}}),
    [](const testing::TestParamInfo<Path_case>& info) {
      return info.param.name;
    });

TEST(RoadmapPathNotFree, OneLineWhicheverEndIsNotFree) {
  Arrangement_2 arr = arrangement_of_segments(two_squares);
  forbid_faces_at(arr, {p(1, 1)});
  std::ostringstream messages;
  EXPECT_TRUE(Planner::find_path(arr, p(1, 1), p(9, 9), messages).empty());
  EXPECT_EQ(messages.str(), not_free_line);
}

TEST(RoadmapPathVertex, SourceOnAVertexBetweenFreeCellsIsInFreeSpace) {
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 4, 4), {seg(2, 0, 2, 4), seg(0, 2, 4, 2)}));
  std::ostringstream messages;
  const std::vector<Point_2> path =
      Planner::find_path(arr, p(2, 2), p(3, 3), messages);
  EXPECT_EQ(messages.str(), "");
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), p(2, 2));
  EXPECT_EQ(path.back(), p(3, 3));
}

// Two free squares that touch only at (2, 2): a source or target there lies
// in both and goes straight into either, whichever the location picks;
// between points inside the two squares there is no path.
TEST(RoadmapPathVertex, PointWhereTwoCellsTouchLiesInBoth) {
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 2, 2), box_sides(2, 2, 4, 4)));
  struct Case {
    Point_2 s, t;
    std::vector<Point_2> path;
  };
  const Case cases[] = {
      {p(2, 2), p(1, 1), {p(2, 2), p(1, 1)}},
      {p(2, 2), p(3, 3), {p(2, 2), p(3, 3)}},
      {p(1, 1), p(2, 2), {p(1, 1), p(2, 2)}},
      {p(3, 3), p(2, 2), {p(3, 3), p(2, 2)}},
      {p(1, 1), p(3, 3), {p(1, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(describe(c.s) + " to " + describe(c.t));
    std::ostringstream messages;
    EXPECT_EQ(Planner::find_path(arr, c.s, c.t, messages), c.path);
    EXPECT_EQ(messages.str(), "");
  }
}

// A corner shared by two free cells that lead on to other cells: the search
// goes from either cell of the corner to the target's cell.
TEST(RoadmapPathVertex, SearchStartsFromEveryCellOfTheCorner) {
  // Free squares [0,2]^2 and [2,4]^2 touching at (2, 2), and a free square
  // [4,6] x [2,4] beside the second; the target lies in the third.
  Arrangement_2 arr = arrangement_of_segments(joined(
      joined(box_sides(0, 0, 2, 2), box_sides(2, 2, 4, 4)), box_sides(4, 2, 6, 4)));
  std::ostringstream messages;
  EXPECT_EQ(Planner::find_path(arr, p(2, 2), p(5, 3), messages),
            std::vector<Point_2>({p(2, 2), p(4, 3), p(5, 3)}));
  EXPECT_EQ(Planner::find_path(arr, p(5, 3), p(2, 2), messages),
            std::vector<Point_2>({p(5, 3), p(4, 3), p(2, 2)}));
  EXPECT_EQ(messages.str(), "");
}

// Without a room only the regions that the obstacles enclose hold s and t:
// between two bars the walls cut off a bounded cell of the unbounded face,
// which is not free; inside a ring of bars the cells are.
TEST(RoadmapPathEnclosed, OnlyEnclosedCellsHoldSourceAndTarget) {
  const Polygon_2 bottom = make_polygon({p(0, 0), p(10, 0), p(10, 2), p(0, 2)});
  const Polygon_2 top = make_polygon({p(0, 8), p(10, 8), p(10, 10), p(0, 10)});
  const Polygon_2 left = make_polygon({p(0, 0), p(2, 0), p(2, 10), p(0, 10)});
  const Polygon_2 right = make_polygon({p(8, 0), p(10, 0), p(10, 10), p(8, 10)});
  struct Case {
    const char* name;
    std::vector<Polygon_2> bars;
    std::vector<Point_2> path;  // empty: not in free space
  };
  const Case cases[] = {
      {"two bars", {bottom, top}, {}},
      {"a ring of four bars", {bottom, top, left, right}, {p(3, 3), p(6, 6)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrangement_2 arr = arrangement_of_union(c.bars);
    std::set<Halfedge_handle> walls;
    Planner::add_vertical_decomposition(arr, walls);
    std::ostringstream messages;
    // Every bounded cell outside the bars counts, enclosed or not.
    EXPECT_EQ(Planner::find_path(arr, p(3, 3), p(6, 6), messages).size(), 2u);
    EXPECT_EQ(Planner::find_path(arr, p(3, 3), p(6, 6), messages,
                                 Free_cells::enclosed(arr, walls)),
              c.path);
    EXPECT_EQ(messages.str(), c.path.empty() ? not_free_line : "");
  }
}

TEST(RoadmapPathThinCell, PointsLieInTheCellAndOnItsEdgesWhereNoDoubleCan) {
  // Between y = 1 and y = 1 + 2^-60 lies a cell whose vertices all convert
  // to doubles on y = 1: its vertex mean in doubles, (1, 1), lies on its
  // bottom edge, and no double lies inside it or inside its top edge. The
  // roadmap takes the exact vertex mean and the exact midpoint of the top
  // edge; the bottom edge's double midpoint (1, 1) lies on it.
  const Number_type thin = Number_type(1) + Number_type(std::ldexp(1.0, -60));
  const Point_2 a(0, thin), b(2, thin);
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 2, 3), {seg(0, 1, 2, 1), Segment_2(a, b)}));
  const Face_handle cell = face_containing(arr, Point_2(1, (1 + thin) / 2));
  ASSERT_EQ(Planner::face_centroid(*cell), p(1, 1));

  const Point_2 in_cell(1, (1 + thin) / 2);  // the exact vertex mean
  const Point_2 on_top(1, thin);
  std::ostringstream messages;
  EXPECT_EQ(Planner::find_path(arr, p(1, 0.5), p(1, 2), messages),
            std::vector<Point_2>({p(1, 0.5), p(1, 1), in_cell, on_top, p(1, 2)}));
  EXPECT_EQ(Planner::find_path(arr, in_cell, p(1, 2), messages),
            std::vector<Point_2>({in_cell, on_top, p(1, 2)}));
  EXPECT_EQ(Planner::find_path(arr, p(1, 0.5), in_cell, messages),
            std::vector<Point_2>({p(1, 0.5), p(1, 1), in_cell}));
  EXPECT_EQ(messages.str(), "");
}

// A cell's roadmap point: its vertex mean in doubles where that lies
// strictly inside; else a double inside near the exact mean (on the
// vertical lines through the doubles next to the exact mean's x and next
// to the middle of the cell's x-range, at the middle of the cell there);
// else the exact mean, even where a double lies inside elsewhere in the
// cell. Far out, at 1e16, the doubles lie 2 apart.
TEST(RoadmapPoints, CellPointsLieStrictlyInsideAndAreDoublesWhereTheyCanBe) {
  const Number_type o(1e16);
  auto far = [&o](const Number_type& x, const Number_type& y) {
    return Point_2(o + x, o + y);
  };
  struct Case {
    const char* name;
    std::vector<Point_2> triangle;
    Point_2 expected;
    std::vector<Point_2> doubles_inside;  // doubles inside, none of them tried
  };
  const Case cases[] = {
      {"ordinary triangle: the double mean", {p(0, 0), p(3, 0), p(0, 3)}, p(1, 1), {}},
      // The double mean (334, 2) lies below the bottom edge, which rises
      // by 0.006 a unit; the double 332 below the exact mean's x, 333.33,
      // crosses the cell from 1.992 to 4.664, and there (332, 2) lies
      // inside.
      {"long sliver far out: another double",
       {far(0, 0), far(1000, 6), far(0, 4)}, far(332, 2), {}},
      // No double lies inside: the exact vertex mean.
      {"sliver far out without a double inside",
       {far(0, 0), far(8, 0), far(8, 2)},
       Point_2(o + Number_type(16, 3), o + Number_type(2, 3)), {}},
      // A slanted sliver that crosses y = o + 2 near x = o + 300 only: on
      // the lines x = o + 330 to o + 336 and o + 498 to o + 502 it lies
      // between o + 2 and o + 4, so it gets its exact mean, though it holds
      // the double (o + 300, o + 2).
      {"slanted sliver far out holding a double that is not tried",
       {far(0, Number_type(-11, 10)), far(1000, Number_type(89, 10)),
        far(0, Number_type(-95, 100))},
       far(Number_type(1000, 3), Number_type(137, 60)),
       {far(300, 2)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Point_2>& t = c.triangle;
    Arrangement_2 arr = arrangement_of_segments(
        {Segment_2(t[0], t[1]), Segment_2(t[1], t[2]), Segment_2(t[2], t[0])});
    Face_handle cell;
    for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f)
      if (!f->is_unbounded()) cell = f;
    const Point_2 point = cell_point(cell);
    EXPECT_EQ(point, c.expected) << describe({point});
    EXPECT_TRUE(strictly_inside_cell(point, cell));
    for (const Point_2& d : c.doubles_inside) {
      EXPECT_EQ(Point_2(CGAL::to_double(d.x()), CGAL::to_double(d.y())), d);
      EXPECT_TRUE(strictly_inside_cell(d, cell)) << describe({d});
    }
    // Only the ordinary triangle's double mean lies inside.
    EXPECT_EQ(strictly_inside_cell(Planner::face_centroid(*cell), cell),
              &c == &cases[0]);
  }
}

// An edge's roadmap point: the double midpoint of a wall at x = 1/3, which
// is no double, lies off the wall inside one cell, and the pieces from the
// other cell's point and from s there cross the wall: it is kept, as every
// recorded path keeps such midpoints. (A thin cell's edge point that lies
// on the edge: RoadmapPathThinCell.)
TEST(RoadmapPoints, EdgePointsLetEveryPieceCrossTheEdge) {
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 1, 3), {seg(Number_type(1, 3), 0, Number_type(1, 3), 3)}));
  const Face_handle left = face_containing(arr, p(0.1, 1));
  const Face_handle right = face_containing(arr, p(0.9, 1));
  Halfedge_handle wall;
  const auto first = left->outer_ccb();
  auto h = first;
  do {
    if (h->twin()->face() == right) wall = h;
  } while (++h != first);
  ASSERT_NE(wall, Halfedge_handle());
  const Point_2 middle = Planner::edge_midpoint(*wall);
  ASSERT_NE(middle.x(), Number_type(1, 3));

  const Point_2 in_left = cell_point(left), in_right = cell_point(right);
  EXPECT_EQ(shared_edge_point(wall, {in_left}, {in_right}), middle);
  EXPECT_EQ(shared_edge_point(wall, {in_left, p(0.1, 0.1)},
                              {in_right, p(0.9, 2.9)}),
            middle);
}

TEST(RoadmapPathDecomposed, GoesAroundAnObstacleThroughTheNearerCells) {
  // The obstacle [2,4] x [1,3] in the room [0,6] x [0,5]: the cells above
  // it are wider than those below, so the route above is shorter.
  Arrangement_2 arr = arrangement_of_union(
      {make_polygon({p(2, 1), p(4, 1), p(4, 3), p(2, 3)})});
  std::vector<Arr_segment_2> room;
  for (const Segment_2& s : box_sides(0, 0, 6, 5))
    room.push_back(Arr_segment_2(s));
  CGAL::insert(arr, room.begin(), room.end());
  std::set<Halfedge_handle> walls;
  Planner::add_vertical_decomposition(arr, walls);
  ASSERT_EQ(walls.size(), 8u);

  std::ostringstream messages;
  const std::vector<Point_2> path =
      Planner::find_path(arr, p(1, 2), p(5, 2), messages);
  EXPECT_EQ(path, std::vector<Point_2>({p(1, 2), p(2, 4), p(3, 4), p(4, 4),
                                        p(5, 2)}))
      << describe(path);
  EXPECT_EQ(messages.str(), "");
  // s in the obstacle.
  EXPECT_TRUE(Planner::find_path(arr, p(3, 2), p(5, 2), messages).empty());
}

TEST(RoadmapPathInput, IsLeftAsItWas) {
  Arrangement_2 arr = arrangement_of_segments(three_squares);
  forbid_faces_at(arr, {p(5, 1)});
  const std::vector<Edge_ends> edges = edges_of(arr);
  std::ostringstream messages;
  Planner::find_path(arr, p(1, 1), p(3, 1), messages);
  EXPECT_EQ(edges_of(arr), edges);
  EXPECT_EQ(arr.number_of_faces(), 4u);
  EXPECT_TRUE(face_containing(arr, p(5, 1))->contained());
  EXPECT_FALSE(face_containing(arr, p(1, 1))->contained());
}

TEST(EdgeLength, IsTheEuclideanLengthInDoublesEitherWay) {
  Arrangement_2 arr = arrangement_of_segments(
      {seg(0, 0, 3, 4),
       Segment_2(Point_2(0, 1), Point_2(Number_type(1, 3), 1))});
  for (auto h = arr.halfedges_begin(); h != arr.halfedges_end(); ++h) {
    const double expected = h->source()->point().y() == 1
                                ? CGAL::to_double(Number_type(1, 3))
                                : 5.0;
    EXPECT_EQ(Edge_length()(h), expected);
    EXPECT_EQ(get(Edge_length(), h), expected);
  }
}

}  // namespace

// Locating points among free and forbidden faces, and the double midpoints
// and vertex means of the roadmap.

#include "planner/batched_location.h"
#include "planner/face_location.h"
#include "planner/path_planner_algorithm.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <CGAL/Arr_walk_along_line_point_location.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

typedef Path_planner_algorithm Planner;

// The box [0,4] x [0,2] split at x = 2: forbidden left, free right.
Arrangement_2 forbidden_left_free_right() {
  // The box sides plus the segment at x = 2 split the box into two faces, left and right of the
  // segment.
  Arrangement_2 arr =
      arrangement_of_segments(joined(box_sides(0, 0, 4, 2), {seg(2, 0, 2, 2)}));
  // Marks the face around (1,1) as contained; these tests treat contained() as forbidden.
  forbid_faces_at(arr, {Point_2(1, 1)});
  return arr;
}

// Inside a face there is only one candidate, so locate_free_face returns it even when it is
// forbidden. A point outside the box gets the unbounded face.
TEST(LocateFreeFace, PointInsideAFaceGetsThatFaceWhateverItsFlag) {
  Arrangement_2 arr = forbidden_left_free_right();
  const Face_const_handle free_face =
      Planner::locate_free_face(arr, Point_2(3, 1));
  EXPECT_EQ(free_face, face_containing(arr, Point_2(3, 1)));
  EXPECT_FALSE(free_face->contained());
  const Face_const_handle forbidden =
      Planner::locate_free_face(arr, Point_2(1, 1));
  EXPECT_EQ(forbidden, face_containing(arr, Point_2(1, 1)));
  EXPECT_TRUE(forbidden->contained());
  EXPECT_EQ(Planner::locate_free_face(arr, Point_2(5, 5)),
            arr.unbounded_face());
}

// Two faces sharing one edge, one of them forbidden, and a point on that
// edge.
struct Shared_edge_case {
  std::string name;
  std::vector<Segment_2> segments;
  // free_inside and forbidden_inside each pick a face by a point strictly inside it. on_edge lies
  // in the interior of the edge between them, not at a vertex.
  Point_2 free_inside;
  Point_2 forbidden_inside;
  Point_2 on_edge;
};

// Each split appears twice with the forbidden side swapped. So for every edge, one case has the
// walk's reported halfedge on the forbidden side. For the diagonal, (1,3) lies above y = x, (3,1)
// below it, and (1,1) lies on it.
std::vector<Shared_edge_case> shared_edge_cases() {
  const std::vector<Segment_2> vertical_split =
      joined(box_sides(0, 0, 4, 2), {seg(2, 0, 2, 2)});
  const std::vector<Segment_2> horizontal_split =
      joined(box_sides(0, 0, 4, 4), {seg(0, 2, 4, 2)});
  const std::vector<Segment_2> diagonal_split =
      joined(box_sides(0, 0, 4, 4), {seg(0, 0, 4, 4)});
  return {
      {"ForbiddenLeft", vertical_split, Point_2(3, 1), Point_2(1, 1),
       Point_2(2, 1)},
      {"ForbiddenRight", vertical_split, Point_2(1, 1), Point_2(3, 1),
       Point_2(2, 1)},
      {"ForbiddenBelow", horizontal_split, Point_2(2, 3), Point_2(2, 1),
       Point_2(1, 2)},
      {"ForbiddenAbove", horizontal_split, Point_2(2, 1), Point_2(2, 3),
       Point_2(1, 2)},
      {"ForbiddenBelowDiagonal", diagonal_split, Point_2(1, 3), Point_2(3, 1),
       Point_2(1, 1)},
      {"ForbiddenAboveDiagonal", diagonal_split, Point_2(3, 1), Point_2(1, 3),
       Point_2(1, 1)},
  };
}

TEST(LocateFreeFace, PointOnAnEdgeGetsTheFreeSideWhicheverHalfedgeIsReported) {
  std::set<bool> reported_face_forbidden;
  for (const Shared_edge_case& c : shared_edge_cases()) {
    SCOPED_TRACE(c.name);
    Arrangement_2 arr = arrangement_of_segments(c.segments);
    forbid_faces_at(arr, {c.forbidden_inside});
    EXPECT_EQ(Planner::locate_free_face(arr, c.on_edge),
              face_containing(arr, c.free_inside));

    // The walk locates the same edge point independently. This shows which of the edge's two
    // halfedges a plain point location reports.
    const CGAL::Arr_walk_along_line_point_location<Arrangement_2> walk(arr);
    const auto located = walk.locate(c.on_edge);
    const Halfedge_const_handle* h =
        boost::get<Halfedge_const_handle>(&located);
    // Each on_edge point lies inside an edge, at (2,1), (1,2) or (1,1), so the walk must report a
    // halfedge, not a vertex or a face.
    ASSERT_NE(h, nullptr);
    reported_face_forbidden.insert((*h)->face()->contained());
  }
  // The cases cover both: the reported halfedge on the forbidden side and on
  // the free side.
  EXPECT_EQ(reported_face_forbidden, std::set<bool>({false, true}));
}

// With both faces beside x = 2 forbidden, there is no free side. The result is still a face, and a
// forbidden one.
TEST(LocateFreeFace, PointOnAnEdgeBetweenTwoForbiddenFacesGetsAForbiddenFace) {
  Arrangement_2 arr = forbidden_left_free_right();
  forbid_faces_at(arr, {Point_2(3, 1)});
  EXPECT_TRUE(Planner::locate_free_face(arr, Point_2(2, 1))->contained());
}

TEST(LocateFreeFace, PointOnTheOuterBoundaryGetsTheFreeFaceNotTheUnboundedOne) {
  Arrangement_2 arr = forbidden_left_free_right();
  // Each point lies on a side of the free right half, between that half and the unbounded face.
  // The bounded free face is preferred. The point (0,1) after the loop lies on the forbidden
  // half's side, so only the unbounded face is free there.
  for (const Point_2& p : {Point_2(3, 0), Point_2(3, 2), Point_2(4, 1)}) {
    SCOPED_TRACE(describe(p));
    EXPECT_EQ(Planner::locate_free_face(arr, p),
              face_containing(arr, Point_2(3, 1)));
  }
  // Beside a forbidden face, only the unbounded face is left.
  EXPECT_EQ(Planner::locate_free_face(arr, Point_2(0, 1)),
            arr.unbounded_face());
}

TEST(LocateFreeFace, IsolatedVertexGetsTheFaceAroundIt) {
  Arrangement_2 arr = forbidden_left_free_right();
  CGAL::insert_point(arr, Point_2(3, 1));
  CGAL::insert_point(arr, Point_2(1, 1));
  CGAL::insert_point(arr, Point_2(7, 1));
  // The isolated vertices are (3,1) in the free face, (1,1) in the forbidden face and (7,1)
  // outside the box. The expected face is looked up at height 1/2, because the points themselves
  // are now vertices.
  EXPECT_EQ(Planner::locate_free_face(arr, Point_2(3, 1)),
            face_containing(arr, Point_2(3, Number_type(1, 2))));
  EXPECT_EQ(Planner::locate_free_face(arr, Point_2(1, 1)),
            face_containing(arr, Point_2(1, Number_type(1, 2))));
  EXPECT_EQ(Planner::locate_free_face(arr, Point_2(7, 1)),
            arr.unbounded_face());
}

// Four squares of side 2 around the vertex (2,2), the listed ones
// forbidden.
struct Vertex_case {
  std::string name;
  std::vector<Point_2> forbidden;
};

// The cross through (2,2) cuts the 4 by 4 box into four 2 by 2 squares, all incident to the vertex
// (2,2).
Arrangement_2 four_squares(const std::vector<Point_2>& forbidden) {
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 4, 4), {seg(2, 0, 2, 4), seg(0, 2, 4, 2)}));
  forbid_faces_at(arr, forbidden);
  return arr;
}

// The centres run counterclockwise from the lower left square.
const std::vector<Point_2> square_centres{Point_2(1, 1), Point_2(3, 1),
                                          Point_2(3, 3), Point_2(1, 3)};

// free_one ranges from 0 to 4. The value 4 fails the test free_one != size() for every i, so
// nothing is forbidden. For example, free_one = 1 forbids squares 0, 2 and 3, leaving (3,1) as the
// only free one.
TEST(LocateFreeFace, VertexBetweenCellsGetsAFreeIncidentFace) {
  // Each square in turn is the only free one, then all are free.
  for (std::size_t free_one = 0; free_one <= square_centres.size();
       ++free_one) {
    std::vector<Point_2> forbidden;
    for (std::size_t i = 0; i < square_centres.size(); ++i)
      if (i != free_one && free_one != square_centres.size())
        forbidden.push_back(square_centres[i]);
    SCOPED_TRACE("free square " + std::to_string(free_one));
    Arrangement_2 arr = four_squares(forbidden);
    const Face_const_handle f = Planner::locate_free_face(arr, Point_2(2, 2));
    EXPECT_FALSE(f->contained());
    EXPECT_FALSE(f->is_unbounded());
    // When all four squares are free, any of them is a right answer, so only the flags are
    // checked.
    if (free_one < square_centres.size()) {
      EXPECT_EQ(f, face_containing(arr, square_centres[free_one]));
    }
  }
}

// All four squares are forbidden, so no incident face is free. The answer must still be one of the
// four faces around (2,2).
TEST(LocateFreeFace, VertexWithoutFreeIncidentFaceGetsAnIncidentFace) {
  Arrangement_2 arr = four_squares(square_centres);
  const Face_const_handle f = Planner::locate_free_face(arr, Point_2(2, 2));
  EXPECT_TRUE(f->contained());
  std::set<Face_const_handle> incident;
  for (const Point_2& c : square_centres)
    incident.insert(face_containing(arr, c));
  // The set holds the four square faces. A count of 1 means f is one of them, not the unbounded
  // face or some other face.
  EXPECT_EQ(incident.count(f), 1u);
}

// (0,0) touches only the square (1,1) and the unbounded face. (0,2) also touches the forbidden
// square (1,3). In both cases the free square is preferred over the unbounded face.
TEST(LocateFreeFace, CornerOfTheArrangementGetsTheFreeCellNotTheUnboundedFace) {
  Arrangement_2 arr = four_squares({Point_2(1, 3)});
  EXPECT_EQ(Planner::locate_free_face(arr, Point_2(0, 0)),
            face_containing(arr, Point_2(1, 1)));
  EXPECT_EQ(Planner::locate_free_face(arr, Point_2(0, 2)),
            face_containing(arr, Point_2(1, 1)));
}

TEST(NonConstFace, GivesTheSameFaceRecord) {
  Arrangement_2 arr = forbidden_left_free_right();
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f) {
    const Face_const_handle c = f;
    EXPECT_EQ(Planner::non_const_face(c), arr.non_const_handle(c));
  }
  const Face_handle f = Planner::non_const_face(
      Planner::locate_free_face(arr, Point_2(3, 1)));
  // Setting the flag through the returned handle is seen by a later const lookup. So
  // non_const_face reaches the arrangement's own face record.
  f->set_contained(true);
  EXPECT_TRUE(face_containing(arr, Point_2(3, 1))->contained());
}

// Searches linearly for the halfedge directed from s to t. If none exists, it records a non-fatal
// failure and returns the first halfedge, so the caller still holds a valid handle.
Halfedge_handle halfedge_from(Arrangement_2& arr, const Point_2& s,
                              const Point_2& t) {
  for (auto h = arr.halfedges_begin(); h != arr.halfedges_end(); ++h)
    if (h->source()->point() == s && h->target()->point() == t) return h;
  ADD_FAILURE() << "no halfedge " << describe(s) << " " << describe(t);
  return arr.halfedges_begin();
}

TEST(EdgeMidpoint, IsTheDoubleMeanOfTheEndsFromEitherSide) {
  Arrangement_2 arr = arrangement_of_segments({seg(0, 0, 1, 3)});
  const Halfedge_handle h = halfedge_from(arr, Point_2(0, 0), Point_2(1, 3));
  // The ends are (0,0) and (1,3), so the mean is (0.5, 1.5). The twin has the ends swapped and
  // must give the same point.
  EXPECT_EQ(Planner::edge_midpoint(*h), Point_2(0.5, 1.5));
  EXPECT_EQ(Planner::edge_midpoint(*h->twin()), Point_2(0.5, 1.5));
}

TEST(EdgeMidpoint, IsComputedInDoublesNotExactly) {
  const Point_2 third(Number_type(1, 3), 0);
  Arrangement_2 arr =
      arrangement_of_segments({Segment_2(third, Point_2(0, 0))});
  const Halfedge_handle h = halfedge_from(arr, third, Point_2(0, 0));
  const Point_2 m = Planner::edge_midpoint(*h);
  // The exact 1/3 becomes its nearest double before halving. That double is not 1/3, so the result
  // differs from the exact 1/6.
  EXPECT_EQ(m, Point_2(CGAL::to_double(Number_type(1, 3)) / 2.0, 0.0));
  EXPECT_NE(m.x(), Number_type(1, 6));
  EXPECT_EQ(Planner::edge_midpoint(*h->twin()), m);
}

struct Centroid_case {
  std::string name;
  std::vector<Segment_2> segments;
  Point_2 inside;
  Point_2 expected;
};

TEST(FaceCentroid, IsTheDoubleMeanOfTheBoundaryVertices) {
  // Each expected value is the vertex sum divided by the number of boundary vertices. The triangle
  // gives (0+3+0)/3 = 1 for both coordinates. The rectangle with the extra vertex (2,0) sums x to
  // 10 and y to 4 over 5 vertices. The last face's boundary runs through (0,0), (4,0), (2,2),
  // (4,0), (4,4) and (0,4), giving sums 14 and 10 over 6 vertices.
  const std::vector<Centroid_case> cases{
      {"Triangle", {seg(0, 0, 3, 0), seg(3, 0, 0, 3), seg(0, 3, 0, 0)},
       Point_2(1, 1), Point_2(1.0, 1.0)},
      {"Rectangle", box_sides(0, 0, 4, 2), Point_2(1, 1), Point_2(2.0, 1.0)},
      // A vertex in the middle of a side counts like a corner.
      {"RectangleWithAVertexOnItsBottom",
       joined(box_sides(0, 0, 4, 2), {seg(2, 0, 2, -1)}), Point_2(1, 1),
       Point_2(2.0, 4.0 / 5.0)},
      // The boundary passes (4,0) twice, around the inner end (2,2).
      {"VertexPassedTwiceCountsTwice",
       joined(box_sides(0, 0, 4, 4), {seg(4, 0, 2, 2)}), Point_2(1, 3),
       Point_2(14.0 / 6.0, 10.0 / 6.0)},
  };
  for (const Centroid_case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrangement_2 arr = arrangement_of_segments(c.segments);
    const Face_handle f = face_containing(arr, c.inside);
    // On failure, describe prints the centroid that was actually computed.
    EXPECT_EQ(Planner::face_centroid(*f), c.expected)
        << describe(Planner::face_centroid(*f));
  }
}

// Every face that holds a point: the face around it, both faces beside an
// edge, every face around a vertex; the face that the location picks first.
TEST(FacesHolding, EveryFaceAroundThePointThePickedOneFirst) {
  // The squares [0,2]^2 (forbidden) and [2,4]^2 (free) touch at (2, 2).
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 2, 2), box_sides(2, 2, 4, 4)));
  // The two squares share only the vertex (2,2), so the unbounded face surrounds both. Around that
  // vertex it lies in two of the four angles.
  forbid_faces_at(arr, {Point_2(1, 1)});
  const Face_const_handle left = face_containing(arr, Point_2(1, 1));
  const Face_const_handle right = face_containing(arr, Point_2(3, 3));
  const Face_const_handle outside = arr.unbounded_face();
  struct Case {
    const char* name;
    Point_2 p;
    std::set<Face_const_handle> faces;
  };
  // (3,2) lies on the right square's bottom side. (1,0) lies on the forbidden square's bottom
  // side, whose other face is the unbounded one. (2,2) is the vertex where the squares touch.
  const Case cases[] = {
      {"inside a face", Point_2(3, 3), {right}},
      {"inside an edge", Point_2(3, 2), {right, outside}},
      {"inside an edge between two faces that are not free", Point_2(1, 0),
       {left, outside}},
      {"on the vertex where the squares touch", Point_2(2, 2),
       {left, right, outside}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Face_const_handle> faces = faces_holding(arr, c.p);
    ASSERT_FALSE(faces.empty());
    EXPECT_EQ(faces.front(), Planner::locate_free_face(arr, c.p));
    // Equal sizes with equal sets rule out duplicates. At (2,2), listing the unbounded face once
    // per angle would give it twice.
    EXPECT_EQ(faces.size(), c.faces.size()) << "a face given twice";
    EXPECT_EQ(std::set<Face_const_handle>(faces.begin(), faces.end()), c.faces);
  }
}

// The same face, the same vertex or the same edge (from either side).
bool same_feature(const Located_feature& a, const Located_feature& b) {
  // Two located halfedges count as one feature when they are equal or twins, because either
  // halfedge of an edge may be reported.
  const Halfedge_const_handle* g = boost::get<Halfedge_const_handle>(&a);
  const Halfedge_const_handle* h = boost::get<Halfedge_const_handle>(&b);
  if (g != nullptr && h != nullptr) return *g == *h || *g == (*h)->twin();
  // Otherwise the variants must hold the same kind of feature and the same handle. A halfedge
  // never matches a vertex or a face.
  return a == b;
}

// Many points located in one sweep: the walk's feature for every point, in
// the order given, repeated points and points on the arrangement's vertices,
// edges and isolated vertices included.
TEST(LocateInOrder, GivesTheWalksFeatureForEveryPointInTheirOrder) {
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 2, 2), box_sides(2, 2, 4, 4)));
  CGAL::insert_point(arr, Point_2(3, 1));
  // The list covers a point inside each square, the outside at (5,5) and (-1,7), the touching
  // vertex (2,2), and the edge point (3,2). It also includes the isolated vertex (3,1), the
  // repeats of (3,3) and (1,1), and (1/3, 2) on the left square's top side.
  const std::vector<Point_2> points = {
      Point_2(3, 3), Point_2(1, 1), Point_2(5, 5), Point_2(3, 3),
      Point_2(2, 2), Point_2(3, 2), Point_2(3, 1), Point_2(1, 1),
      Point_2(-1, 7), Point_2(Number_type(1, 3), Number_type(2))};
  const CGAL::Arr_walk_along_line_point_location<Arrangement_2> walk(arr);
  const std::vector<Located_feature> located = locate_in_order(arr, points);
  ASSERT_EQ(located.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_TRUE(same_feature(located[i], walk.locate(points[i])))
        << "point " << i << ": " << describe(points[i]);
  // An empty list of points gives an empty result.
  EXPECT_TRUE(locate_in_order(arr, {}).empty());
}

TEST(FaceCentroid, ZeroPointEightIsTheDoubleNotTheRational) {
  Arrangement_2 arr = arrangement_of_segments(
      joined(box_sides(0, 0, 4, 2), {seg(2, 0, 2, -1)}));
  const Point_2 c = Planner::face_centroid(*face_containing(arr, Point_2(1, 1)));
  // 4/5 has no exact binary double, so a centroid built from doubles cannot equal the exact
  // rational. Its double is the same as the double of 0.8.
  EXPECT_NE(c.y(), Number_type(4, 5));
  EXPECT_EQ(CGAL::to_double(c.y()), 0.8);
}

}  // namespace

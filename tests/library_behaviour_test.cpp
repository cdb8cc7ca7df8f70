// The behaviour of CGAL and the Boost Graph Library that the decomposition,
// the face location and the roadmap search are built on. When a library
// upgrade changes one of these, the planner's code has to follow.

#include "planner/path_planner_algorithm.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <CGAL/Arr_batched_point_location.h>
#include <CGAL/Arr_consolidated_curve_data_traits_2.h>
#include <CGAL/Arr_face_index_map.h>
#include <CGAL/Arr_vertex_index_map.h>
#include <CGAL/Arr_vertical_decomposition_2.h>
#include <CGAL/Arr_walk_along_line_point_location.h>
#include <CGAL/Surface_sweep_2_algorithms.h>
#include <CGAL/boost/graph/graph_traits_Arrangement_2.h>
#include <CGAL/convex_hull_2.h>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <iterator>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// CGAL::decompose writes one entry per vertex: the vertex, then what a vertical ray meets going
// down (first) and going up (second), as the tests below show.
typedef std::pair<Vertex_const_handle,
                  std::pair<Decomposition_feature, Decomposition_feature>>
    Entry;

std::list<Entry> decompose(const Arrangement_2& arr) {
  std::list<Entry> entries;
  CGAL::decompose(arr, std::back_inserter(entries));
  return entries;
}

// A linear search by point. On a miss it records a failure and returns the front entry, so the
// calling test can go on.
const Entry& entry_at(const std::list<Entry>& entries, const Point_2& p) {
  for (const Entry& e : entries)
    if (e.first->point() == p) return e;
  ADD_FAILURE() << "no entry for " << describe(p);
  return entries.front();
}

enum Kind { nothing, vertex, halfedge, face };

// An empty optional means no feature was met. Otherwise which() indexes the variant's alternatives
// in the order vertex, halfedge, face.
Kind kind(const Decomposition_feature& f) {
  if (!f) return nothing;
  switch (f->which()) {
    case 0: return vertex;
    case 1: return halfedge;
    default: return face;
  }
}

// Segment (0,0)-(4,0) with (2,2)-(3,3) above it and (1,-1)-(1,-3) below it,
// and the vertical edge (6,0)-(6,2) with the point (6,4) on its line.
Arrangement_2 probe_arrangement() {
  // (6, 4) lies on the line x = 6, above the vertical edge, with nothing in between.
  return arrangement_of_segments({Segment_2(Point_2(0, 0), Point_2(4, 0)),
                                  Segment_2(Point_2(2, 2), Point_2(3, 3)),
                                  Segment_2(Point_2(1, -1), Point_2(1, -3)),
                                  Segment_2(Point_2(6, 0), Point_2(6, 2)),
                                  Segment_2(Point_2(6, 4), Point_2(7, 5))});
}

// Entries come strictly ascending by x and then y, and each vertex appears exactly once.
TEST(Decompose, ReportsOneEntryPerVertexInAscendingXyOrder) {
  const Arrangement_2 arr = probe_arrangement();
  const std::list<Entry> entries = decompose(arr);
  ASSERT_EQ(entries.size(), arr.number_of_vertices());
  std::set<Vertex_const_handle> seen;
  for (auto e = entries.begin(); e != entries.end(); ++e) {
    seen.insert(e->first);
    auto next = std::next(e);
    if (next != entries.end()) {
      EXPECT_EQ(CGAL::compare_xy(e->first->point(), next->first->point()),
                CGAL::SMALLER);
    }
  }
  EXPECT_EQ(seen.size(), arr.number_of_vertices());
}

// The xy-smallest vertex is (0, 0), and nothing lies below it.
TEST(Decompose, FirstEntrySeesTheUnboundedFaceBelow) {
  const Arrangement_2 arr = probe_arrangement();
  const std::list<Entry> entries = decompose(arr);
  const Entry& first = entries.front();
  ASSERT_EQ(kind(first.second.first), face);
  EXPECT_EQ(boost::get<Face_const_handle>(*first.second.first),
            arr.unbounded_face());
}

// Whether the edge is seen from below or from above, the reported halfedge is the one running from
// (4, 0) to (0, 0).
TEST(Decompose, HalfedgeFeatureIsDirectedRightToLeftAboveAndBelow) {
  const Arrangement_2 arr = probe_arrangement();
  const std::list<Entry> entries = decompose(arr);
  // (2,2) sees the edge (0,0)-(4,0) below, (1,-1) sees it above.
  for (const Decomposition_feature& f :
       {entry_at(entries, Point_2(2, 2)).second.first,
        entry_at(entries, Point_2(1, -1)).second.second}) {
    ASSERT_EQ(kind(f), halfedge);
    const Halfedge_const_handle h = boost::get<Halfedge_const_handle>(*f);
    EXPECT_EQ(h->target()->point(), Point_2(0, 0));
    EXPECT_EQ(h->source()->point(), Point_2(4, 0));
    EXPECT_EQ(h->direction(), CGAL::ARR_RIGHT_TO_LEFT);
  }
}

// The upward ray from (3, 3) meets nothing.
TEST(Decompose, RayThatMeetsNothingReportsTheUnboundedFace) {
  const Arrangement_2 arr = probe_arrangement();
  const std::list<Entry> entries = decompose(arr);
  const Entry& e = entry_at(entries, Point_2(3, 3));
  ASSERT_EQ(kind(e.second.second), face);
  EXPECT_EQ(boost::get<Face_const_handle>(*e.second.second),
            arr.unbounded_face());
}

TEST(Decompose, VerticesOnOneVerticalLineSeeEachOtherOrNothing) {
  const Arrangement_2 arr = probe_arrangement();
  const std::list<Entry> entries = decompose(arr);
  // (6,2) and (6,4): nothing between them, so they see each other.
  const Entry& lower = entry_at(entries, Point_2(6, 2));
  // Along a vertical edge no feature is reported at all, while across an empty gap each vertex
  // reports the other.
  const Entry& upper = entry_at(entries, Point_2(6, 4));
  ASSERT_EQ(kind(lower.second.second), vertex);
  ASSERT_EQ(kind(upper.second.first), vertex);
  EXPECT_EQ(boost::get<Vertex_const_handle>(*lower.second.second),
            upper.first);
  EXPECT_EQ(boost::get<Vertex_const_handle>(*upper.second.first),
            lower.first);
  // (6,0) and (6,2) are joined by a vertical edge: both features empty.
  EXPECT_EQ(kind(entry_at(entries, Point_2(6, 0)).second.second), nothing);
  EXPECT_EQ(kind(lower.second.first), nothing);
  // (1,-1) and (1,-3) likewise.
  EXPECT_EQ(kind(entry_at(entries, Point_2(1, -3)).second.second), nothing);
  EXPECT_EQ(kind(entry_at(entries, Point_2(1, -1)).second.first), nothing);
}

// Both vertices lie on x = 2, but the edge lies between them. Each one reports the edge, not the
// other vertex.
TEST(Decompose, EdgeBetweenTwoVerticesOnOneLineIsReportedInsteadOfTheVertex) {
  // (2,-2) below and (2,2) above the edge (0,0)-(4,0).
  const Arrangement_2 arr = arrangement_of_segments(
      {Segment_2(Point_2(0, 0), Point_2(4, 0)),
       Segment_2(Point_2(1, -3), Point_2(2, -2)),
       Segment_2(Point_2(2, 2), Point_2(3, 3))});
  const std::list<Entry> entries = decompose(arr);
  EXPECT_EQ(kind(entry_at(entries, Point_2(2, -2)).second.second), halfedge);
  EXPECT_EQ(kind(entry_at(entries, Point_2(2, 2)).second.first), halfedge);
}

// The top side of the box is split at (1, 2).
TEST(ArrangementEdits, SplitEdgeKeepsTheHalfedgeForTheFirstCurve) {
  Arrangement_2 arr = arrangement_of_segments(box_sides(0, 0, 4, 2));
  Halfedge_handle h;
  for (auto e = arr.halfedges_begin(); e != arr.halfedges_end(); ++e)
    if (e->source()->point() == Point_2(4, 2) &&
        e->target()->point() == Point_2(0, 2))
      h = e;
  ASSERT_NE(h, Halfedge_handle());
  const Face_handle left_face = h->face();
  const Face_handle right_face = h->twin()->face();
  const Point_2 p(1, 2);
  const Halfedge_handle result = arr.split_edge(
      h, Arr_segment_2(Point_2(4, 2), p), Arr_segment_2(p, Point_2(0, 2)));
  // The returned halfedge is h itself, now carrying the first curve, from (4, 2) to p. Its next
  // halfedge carries the second curve, and the faces on both sides are unchanged.
  EXPECT_EQ(result, h);
  EXPECT_EQ(h->source()->point(), Point_2(4, 2));
  EXPECT_EQ(h->target()->point(), p);
  EXPECT_EQ(h->next()->target()->point(), Point_2(0, 2));
  EXPECT_EQ(h->face(), left_face);
  EXPECT_EQ(h->twin()->face(), right_face);
  EXPECT_EQ(h->next()->face(), left_face);
}

// arrangement_of_union marks faces inside the polygon as contained. The test checks what happens
// to that flag when an edit splits such a face.
TEST(ArrangementEdits, InsertAtVerticesSplitsAFaceAndTheNewFaceIsNotContained) {
  Arrangement_2 arr = arrangement_of_union(
      {make_polygon({Point_2(0, 0), Point_2(4, 0), Point_2(2, 3)})});
  Vertex_handle top, left;
  for (auto v = arr.vertices_begin(); v != arr.vertices_end(); ++v) {
    if (v->point() == Point_2(2, 3)) top = v;
    if (v->point() == Point_2(0, 0)) left = v;
  }
  const Face_handle inside = face_containing(arr, Point_2(2, 1));
  ASSERT_TRUE(inside->contained());
  // Split the bottom at (2,0), then join (2,3) to it.
  Halfedge_handle bottom;
  for (auto e = arr.halfedges_begin(); e != arr.halfedges_end(); ++e)
    if (e->source() == left && e->target()->point() == Point_2(4, 0))
      bottom = e;
  ASSERT_NE(bottom, Halfedge_handle());
  arr.split_edge(bottom, Arr_segment_2(Point_2(0, 0), Point_2(2, 0)),
                 Arr_segment_2(Point_2(2, 0), Point_2(4, 0)));
  const Vertex_handle foot = bottom->target();
  ASSERT_EQ(foot->point(), Point_2(2, 0));

  // Joining two existing vertices inside one face adds exactly one face.
  const std::size_t faces = arr.number_of_faces();
  const Halfedge_handle wall =
      arr.insert_at_vertices(Arr_segment_2(top->point(), foot->point()), top,
                             foot);
  EXPECT_EQ(arr.number_of_faces(), faces + 1);
  EXPECT_EQ(std::set<Vertex_handle>({wall->source(), wall->target()}),
            std::set<Vertex_handle>({top, foot}));
  // One side keeps the old record and flag, the other is new and free.
  const Face_handle a = wall->face(), b = wall->twin()->face();
  EXPECT_TRUE(a == inside || b == inside);
  // One side keeps the contained flag and the other does not, so code that splits a face has to
  // set the flag of the new face itself.
  EXPECT_NE(a->contained(), b->contained());
  // The handles taken before the edits still hold the same records.
  EXPECT_EQ(top->point(), Point_2(2, 3));
  EXPECT_EQ(left->point(), Point_2(0, 0));
}

// Copying an arrangement keeps each face's flag: the inside stays contained and the unbounded face
// does not.
TEST(ArrangementEdits, CopyKeepsTheContainedFlags) {
  const Arrangement_2 original = arrangement_of_union(
      {make_polygon({Point_2(0, 0), Point_2(2, 0), Point_2(2, 2),
                     Point_2(0, 2)})});
  Arrangement_2 copy = original;
  EXPECT_TRUE(face_containing(copy, Point_2(1, 1))->contained());
  EXPECT_FALSE(copy.unbounded_face()->contained());
}

TEST(PointLocation, WalkReportsFaceHalfedgeOrVertex) {
  const Arrangement_2 arr = arrangement_of_segments(box_sides(0, 0, 2, 2));
  const CGAL::Arr_walk_along_line_point_location<Arrangement_2> locator(arr);
  // Which of the variant's three handles each location holds.
  EXPECT_EQ(locator.locate(Point_2(1, 1)).which(), 2);
  EXPECT_EQ(locator.locate(Point_2(5, 5)).which(), 2);
  EXPECT_EQ(locator.locate(Point_2(1, 0)).which(), 1);
  EXPECT_EQ(locator.locate(Point_2(2, 2)).which(), 0);
  EXPECT_EQ(boost::get<Face_const_handle>(locator.locate(Point_2(5, 5))),
            arr.unbounded_face());
}

// The batched location answers every distinct point once, whatever the
// order and the repeats of the queries, with the feature the walk gives.
TEST(PointLocation, BatchedLocationAnswersEqualPointsOnce) {
  const Arrangement_2 arr = arrangement_of_segments(box_sides(0, 0, 2, 2));
  const std::vector<Point_2> points = {Point_2(5, 5), Point_2(1, 1),
                                       Point_2(1, 0), Point_2(1, 1),
                                       Point_2(2, 2), Point_2(5, 5)};
  typedef CGAL::Arr_point_location_result<Arrangement_2>::Type Feature;
  std::vector<std::pair<Point_2, Feature>> answers;
  CGAL::locate(arr, points.begin(), points.end(), std::back_inserter(answers));
  // The four distinct points are (5, 5), (1, 1), (1, 0) and (2, 2), out of six queries.
  ASSERT_EQ(answers.size(), 4u);
  const CGAL::Arr_walk_along_line_point_location<Arrangement_2> walk(arr);
  std::set<Point_2> answered;
  for (const auto& answer : answers) {
    EXPECT_TRUE(answered.insert(answer.first).second) << describe(answer.first);
    EXPECT_TRUE(answer.second == walk.locate(answer.first))
        << describe(answer.first);
  }
}

// The hull of the planner's obstacles: counter-clockwise from the
// xy-smallest extreme point, whatever the order of the points.
TEST(ConvexHull, IsCounterClockwiseFromTheXySmallestPoint) {
  // The interior point (1, 1) is dropped, and the hull starts at (0, 0) whatever the input order.
  const std::vector<Point_2> clockwise = {Point_2(0, 2), Point_2(2, 2),
                                          Point_2(1, 1), Point_2(2, 0),
                                          Point_2(0, 0)};
  std::vector<Point_2> hull;
  CGAL::convex_hull_2(clockwise.begin(), clockwise.end(),
                      std::back_inserter(hull));
  EXPECT_EQ(hull, (std::vector<Point_2>{Point_2(0, 0), Point_2(2, 0),
                                        Point_2(2, 2), Point_2(0, 2)}));
}

// Inserting an existing point again returns the same isolated vertex and adds no new one.
TEST(RoadmapInsertion, InsertPointReturnsTheVertexAlreadyThere) {
  Arrangement_2 roadmap;
  const Vertex_handle a = CGAL::insert_point(roadmap, Point_2(1, 1));
  const Vertex_handle b = CGAL::insert_point(roadmap, Point_2(1, 1));
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a->is_isolated());
  EXPECT_EQ(roadmap.number_of_vertices(), 1u);
}

// The isolated vertex keeps its handle and gains the one edge that starts there. The two diagonals
// cross at (1, 1), which gives 4 ends plus 1 crossing = 5 vertices and 2 × 2 = 4 edges.
TEST(RoadmapInsertion, AggregatedInsertAttachesToIsolatedVerticesAndSplitsCrossings) {
  Arrangement_2 roadmap;
  const Vertex_handle v = CGAL::insert_point(roadmap, Point_2(0, 0));
  const std::list<Arr_segment_2> pieces{
      Arr_segment_2(Point_2(0, 0), Point_2(2, 2)),
      Arr_segment_2(Point_2(0, 2), Point_2(2, 0))};
  CGAL::insert(roadmap, pieces.begin(), pieces.end());
  EXPECT_EQ(v->point(), Point_2(0, 0));
  EXPECT_FALSE(v->is_isolated());
  EXPECT_EQ(v->degree(), 1u);
  EXPECT_EQ(roadmap.number_of_vertices(), 5u);
  EXPECT_EQ(vertices_at(roadmap, Point_2(1, 1)), 1);
  EXPECT_EQ(roadmap.number_of_edges(), 4u);
}

// The index maps number vertices and faces densely from 0, so they can index plain vectors. The
// box has 4 vertices and 2 faces, its inside and the unbounded face.
TEST(IndexMaps, NumberVerticesAndFacesFromZero) {
  Arrangement_2 arr = arrangement_of_segments(box_sides(0, 0, 2, 2));
  const CGAL::Arr_vertex_index_map<Arrangement_2> vertex_index(arr);
  const CGAL::Arr_face_index_map<Arrangement_2> face_index(arr);
  std::set<unsigned> vertex_numbers, face_numbers;
  for (auto v = arr.vertices_begin(); v != arr.vertices_end(); ++v)
    vertex_numbers.insert(vertex_index[v]);
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f)
    face_numbers.insert(face_index[f]);
  EXPECT_EQ(vertex_numbers, std::set<unsigned>({0, 1, 2, 3}));
  EXPECT_EQ(face_numbers, std::set<unsigned>({0, 1}));
}

TEST(GraphSearch, UnreachedAndStartVerticesKeepThemselvesAsPredecessor) {
  // Two separate segments: from (0,0) the segment (5,0)-(6,0) is unreached.
  Arrangement_2 roadmap = arrangement_of_segments(
      {Segment_2(Point_2(0, 0), Point_2(3, 4)),
       Segment_2(Point_2(5, 0), Point_2(6, 0))});
  Vertex_handle start, reached, unreached;
  for (auto v = roadmap.vertices_begin(); v != roadmap.vertices_end(); ++v) {
    if (v->point() == Point_2(0, 0)) start = v;
    if (v->point() == Point_2(3, 4)) reached = v;
    if (v->point() == Point_2(5, 0)) unreached = v;
  }
  const CGAL::Arr_vertex_index_map<Arrangement_2> index(roadmap);
  std::vector<double> distance(roadmap.number_of_vertices());
  std::vector<Vertex_handle> predecessor(roadmap.number_of_vertices());
  // Boost's Dijkstra first sets each vertex's predecessor to itself. A vertex that is never
  // relaxed, such as the start or an unreached one, keeps that value.
  boost::dijkstra_shortest_paths(
      roadmap, start,
      boost::vertex_index_map(index)
          .weight_map(Edge_length())
          .distance_map(boost::make_iterator_property_map(distance.begin(),
                                                          index))
          .predecessor_map(boost::make_iterator_property_map(
              predecessor.begin(), index)));
  EXPECT_EQ(predecessor[index[start]], start);
  EXPECT_EQ(predecessor[index[unreached]], unreached);
  EXPECT_EQ(predecessor[index[reached]], start);
  // The distance is 5 because the segment from (0, 0) to (3, 4) has length 5 (a 3-4-5 triangle),
  // which shows Edge_length gives the Euclidean length.
  EXPECT_DOUBLE_EQ(distance[index[reached]], 5.0);
}

// Segments carrying numbers (as the room check numbers an outline's edges):
// the aggregated insertion cuts them at every meeting point, and a piece
// where several overlap carries all their numbers. The sweep that reports
// the pieces alone fails a check of its own on the same outline, which runs
// along itself between (3, 4) and (2, 4).
typedef CGAL::Arr_segment_traits_2<Kernel> Plain_segment_traits;
typedef CGAL::Arr_consolidated_curve_data_traits_2<Plain_segment_traits, int>
    Numbered_segment_traits;

TEST(NumberedSegments, PiecesCarryTheNumbersOfEverySegmentTheyLieOn) {
  // Edge i runs from outline[i] to outline[i + 1]. Edge 2 runs from (3, 4) to (2, 4), and edge 5
  // from (3, 4) to (0, 4), so the two overlap on the piece from (2, 4) to (3, 4).
  const std::vector<Point_2> outline = {
      Point_2(1, 1), Point_2(2, 2), Point_2(3, 4), Point_2(2, 4), Point_2(4, 1),
      Point_2(3, 4), Point_2(0, 4), Point_2(3, 3), Point_2(1, 3)};
  std::vector<Numbered_segment_traits::Curve_2> edges;
  std::vector<Plain_segment_traits::Curve_2> plain;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point_2& a = outline[i];
    const Point_2& b = outline[(i + 1) % outline.size()];
    edges.emplace_back(Plain_segment_traits::Curve_2(a, b), static_cast<int>(i));
    plain.emplace_back(a, b);
  }
  CGAL::Arrangement_2<Numbered_segment_traits> arr;
  CGAL::insert(arr, edges.begin(), edges.end());
  std::map<std::pair<double, double>, std::set<int>> overlap;
  for (auto e = arr.edges_begin(); e != arr.edges_end(); ++e) {
    const std::set<int> numbers(e->curve().data().begin(),
                                e->curve().data().end());
    // The overlapping piece is picked out by length 1, height 4 and smaller x of 2. Every other
    // piece lies on exactly one edge.
    if (CGAL::squared_distance(e->source()->point(), e->target()->point()) ==
            1 &&
        e->source()->point().y() == 4 && e->target()->point().y() == 4 &&
        CGAL::min(e->source()->point().x(), e->target()->point().x()) == 2)
      EXPECT_EQ(numbers, (std::set<int>{2, 5})) << "the piece (2, 4)-(3, 4)";
    else
      EXPECT_EQ(numbers.size(), 1u);
  }
  // Edge 5 runs from (3, 4) to (0, 4), through (2, 4), a vertex of its own.
  int pieces_of_5 = 0;
  // Edge 5 is cut only at (2, 4): the other edges that reach y = 4 do so at (3, 4), (2, 4) or (0,
  // 4).
  for (auto e = arr.edges_begin(); e != arr.edges_end(); ++e)
    for (int number : e->curve().data()) pieces_of_5 += number == 5;
  EXPECT_EQ(pieces_of_5, 2);

  std::vector<Plain_segment_traits::X_monotone_curve_2> subcurves;
  {
    // The failed check leaves the sweep's subcurves allocated on its way
    // out; the leak checker of the sanitizer build is told that they are
    // the library's.
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler leaks_of_the_failed_sweep;
#endif
    // The same segments, without numbers, passed to compute_subcurves make the library fail a
    // check, which throws rather than aborts.
    EXPECT_THROW(CGAL::compute_subcurves(plain.begin(), plain.end(),
                                         std::back_inserter(subcurves)),
                 CGAL::Failure_exception);
  }
}

TEST(FailedChecks, ThrowPreconditionExceptions) {
  // A segment of zero length, and the outer boundary of the unbounded face, both fail
  // preconditions that throw CGAL::Precondition_exception.
  EXPECT_THROW(Arr_segment_2(Point_2(1, 1), Point_2(1, 1)),
               CGAL::Precondition_exception);
  const Arrangement_2 arr = arrangement_of_segments(box_sides(0, 0, 2, 2));
  EXPECT_THROW(arr.unbounded_face()->outer_ccb(),
               CGAL::Precondition_exception);
}

TEST(ExactNumbers, DoublesConvertToRationalsAndBackExactly) {
  const double third = 1.0 / 3.0;
  // The point is built from doubles, and each coordinate holds the double's exact rational value.
  const Point_2 p(third, 0.1);
  EXPECT_EQ(CGAL::to_double(p.x()), third);
  EXPECT_EQ(CGAL::to_double(p.y()), 0.1);
  // 1.0 / 3.0 is a double near one third, not the rational 1/3, so the exact value differs from
  // Gmpq(1, 3) even though the conversion back to double is exact.
  EXPECT_NE(p.x(), CGAL::Gmpq(1, 3));
}

}  // namespace

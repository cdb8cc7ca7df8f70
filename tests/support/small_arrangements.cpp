/*
 * Builds small arrangements for tests and inspects them. Arrangements come from plain segments or
 * from a polygon-set union. face_containing finds a face with a walk-along-line locator, so that
 * forbid_faces_at can flag it. edges_of and vertices_at give views that do not depend on the
 * arrangement's internal order. first_face_not_a_cell checks each bounded face for the cell shape,
 * and the describe helpers turn points and faces into failure text.
 */
#include "tests/support/small_arrangements.h"

#include <CGAL/Arr_walk_along_line_point_location.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

// The sides run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1, and each side ends where
// the next begins.
std::vector<Segment_2> box_sides(int x0, int y0, int x1, int y1) {
  const Point_2 a(x0, y0), b(x1, y0), c(x1, y1), d(x0, y1);
  return {Segment_2(a, b), Segment_2(b, c), Segment_2(c, d), Segment_2(d, a)};
}

Arrangement_2 arrangement_of_segments(const std::vector<Segment_2>& segments) {
  std::vector<Arr_segment_2> curves;
  for (const Segment_2& s : segments) curves.push_back(Arr_segment_2(s));
  Arrangement_2 arr;
  CGAL::insert(arr, curves.begin(), curves.end());
  return arr;
}

Arrangement_2 arrangement_of_union(const std::vector<Polygon_2>& polygons) {
  Polygon_set_2 set;
  if (!polygons.empty()) set.join(polygons.begin(), polygons.end());
  return set.arrangement();
}

Face_handle face_containing(Arrangement_2& arr, const Point_2& inside) {
  CGAL::Arr_walk_along_line_point_location<Arrangement_2> locator(arr);
  const auto located = locator.locate(inside);
  // locate yields a vertex, a halfedge or a face; a null pointer here means the point lies on a
  // vertex or an edge.
  const Face_const_handle* f = boost::get<Face_const_handle>(&located);
  if (f == nullptr) {
    ADD_FAILURE() << describe(inside) << " is not inside a face";
    return arr.unbounded_face();
  }
  // The mutable handle lets callers such as forbid_faces_at set the face's contained flag.
  return arr.non_const_handle(*f);
}

void forbid_faces_at(Arrangement_2& arr, const std::vector<Point_2>& inside) {
  for (const Point_2& p : inside) face_containing(arr, p)->set_contained(true);
}

Edge_ends make_edge_ends(const Point_2& p, const Point_2& q) {
  // Ends are ordered by x, then y, so both directions of an edge give the same pair. For example,
  // (2, 1) and (0, 3) become ((0, 3), (2, 1)).
  return CGAL::compare_xy(p, q) == CGAL::LARGER ? Edge_ends(q, p)
                                                : Edge_ends(p, q);
}

Edge_ends edge_ends(Halfedge_const_handle h) {
  return make_edge_ends(h->source()->point(), h->target()->point());
}

std::vector<Edge_ends> edges_of(const Arrangement_2& arr) {
  std::vector<Edge_ends> edges;
  for (auto e = arr.edges_begin(); e != arr.edges_end(); ++e)
    edges.push_back(edge_ends(e));
  // Sorting makes the list comparable no matter in which order the arrangement stores its edges.
  std::sort(edges.begin(), edges.end());
  return edges;
}

int vertices_at(const Arrangement_2& arr, const Point_2& p) {
  int n = 0;
  for (auto v = arr.vertices_begin(); v != arr.vertices_end(); ++v)
    if (v->point() == p) ++n;
  return n;
}

namespace {

bool is_vertical(Halfedge_const_handle h) {
  return h->source()->point().x() == h->target()->point().x();
}

std::string describe_face(Face_const_handle f) {
  std::vector<Point_2> points;
  auto h = f->outer_ccb();
  const auto first = h;
  // The do-while visits each halfedge of the outer boundary once, starting and stopping at the
  // first.
  do points.push_back(h->source()->point());
  while (++h != first);
  return "face " + describe(points);
}

}  // namespace

std::string first_face_not_a_cell(const Arrangement_2& arr) {
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f) {
    if (f->is_unbounded()) continue;
    if (f->number_of_holes() != 0) return describe_face(f) + " has holes";
    if (f->number_of_isolated_vertices() != 0)
      return describe_face(f) + " has isolated vertices";

    // The outer boundary of a bounded face runs counter-clockwise: a convex
    // one never turns right. Its non-vertical edges lie on at most two lines
    // (bottom and top), so its other sides are vertical.
    std::set<std::pair<CGAL::Gmpq, CGAL::Gmpq>> lines;
    auto h = f->outer_ccb();
    const auto first = h;
    do {
      const Point_2& a = h->source()->point();
      const Point_2& b = h->target()->point();
      // c ends the next edge, so a, b and c are three consecutive vertices, and their turn tests
      // convexity at b.
      const Point_2& c = h->next()->target()->point();
      if (CGAL::orientation(a, b, c) == CGAL::RIGHT_TURN)
        return describe_face(f) + " is not convex";
      if (!is_vertical(h)) {
        // Vertical edges were skipped, so this never divides by zero. Keying a line by slope and
        // intercept makes collinear edges split by a vertex count once: (0, 0)-(1, 1) and (1,
        // 1)-(2, 2) both give slope 1 and intercept 0.
        const CGAL::Gmpq slope = (b.y() - a.y()) / (b.x() - a.x());
        lines.insert({slope, a.y() - slope * a.x()});
      }
    } while (++h != first);
    // A triangle with a vertical side has two non-vertical lines and passes. A triangle without
    // one has three and is rejected here.
    if (lines.size() > 2)
      return describe_face(f) + " has a side that is neither vertical nor "
                                "its top or bottom";
  }
  return "";
}

std::string describe(const Point_2& p) {
  std::ostringstream out;
  out << "(" << CGAL::to_double(p.x()) << ", " << CGAL::to_double(p.y())
      << ")";
  return out.str();
}

std::string describe(const std::vector<Point_2>& points) {
  std::string text;
  // The separator goes only between points, giving "[(0, 0) (1, 2)]".
  for (const Point_2& p : points) text += (text.empty() ? "" : " ") + describe(p);
  return "[" + text + "]";
}

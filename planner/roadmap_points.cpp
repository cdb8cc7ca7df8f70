// Roadmap points that lie where the roadmap needs them, doubles wherever a
// double lies there.

#include "planner/roadmap_points.h"

#include "planner/cell_interior.h"
#include "planner/cell_sides.h"
#include "planner/double_means.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The double that CGAL gives for `x` and its two neighbours: between them
// they hold the double nearest to x.
std::vector<double> doubles_around(const Number_type& x) {
  const double d = CGAL::to_double(x);
  const double infinity = std::numeric_limits<double>::infinity();
  return {d, std::nextafter(d, -infinity), std::nextafter(d, infinity)};
}

bool inside_edge(const Point_2& p, Halfedge_const_handle h) {
  const Point_2& a = h->source()->point();
  const Point_2& b = h->target()->point();
  return CGAL::collinear(a, b, p) &&
         CGAL::collinear_are_strictly_ordered_along_line(a, p, b);
}

// Whether every segment from one of `points` to m meets the edge of `h`.
bool all_cross_edge(const std::vector<Point_2>& points, const Point_2& m,
                    Halfedge_const_handle h) {
  const Segment_2 edge(h->source()->point(), h->target()->point());
  for (const Point_2& p : points)
    if (!CGAL::do_intersect(Segment_2(p, m), edge)) return false;
  return true;
}

// Whether the pieces from `from_face` and `from_twin_face` to m run inside
// the two cells beside the edge of `h`, each convex: m on the edge, or
// strictly inside one cell with the pieces from the other crossing the edge.
// `inside(p, f)` tells whether p lies strictly inside the cell f.
template <class Inside>
bool joins_through_edge(const Point_2& m, Halfedge_const_handle h,
                        const std::vector<Point_2>& from_face,
                        const std::vector<Point_2>& from_twin_face,
                        Inside inside) {
  if (inside_edge(m, h)) return true;
  if (inside(m, h->face())) return all_cross_edge(from_twin_face, m, h);
  if (inside(m, h->twin()->face())) return all_cross_edge(from_face, m, h);
  return false;
}

// The point of `shared_edge_point`, the cells tested by `inside`.
template <class Inside>
Point_2 edge_point(Halfedge_const_handle h,
                   const std::vector<Point_2>& from_face,
                   const std::vector<Point_2>& from_twin_face, Inside inside) {
  const Point_2 middle = edge_midpoint(*h);
  if (joins_through_edge(middle, h, from_face, from_twin_face, inside))
    return middle;
  const Point_2 exact = CGAL::midpoint(h->source()->point(), h->target()->point());
  // On an edge along an axis, a double of the one coordinate that varies.
  for (const double x : doubles_around(exact.x()))
    for (const double y : doubles_around(exact.y())) {
      const Point_2 p(x, y);
      if (inside_edge(p, h)) return p;
    }
  return exact;
}

// A double point strictly inside the convex cell `f` near `mean`, its exact
// vertex mean: on the vertical lines through the doubles next to the mean's
// x and next to the middle of the cell's x-range, the doubles next to the
// middle of the cell's extent there. False when none of them lies inside.
bool double_inside_cell(Face_const_handle f, const Point_2& mean,
                        Point_2& found) {
  Number_type left, right;
  cell_x_range(f, left, right);
  std::vector<double> xs = doubles_around(mean.x());
  for (const double x : doubles_around((left + right) / 2)) xs.push_back(x);
  for (const double x : xs) {
    const Number_type exact_x(x);
    if (!(left < exact_x && exact_x < right)) continue;
    Number_type low, high;
    vertical_extent(f, exact_x, low, high);
    for (const double y : doubles_around((low + high) / 2)) {
      const Point_2 p(x, y);
      if (strictly_inside_cell(p, f)) {
        found = p;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

Point_2 cell_point(Face_const_handle f) {
  const Point_2 mean = face_centroid(*f);
  if (strictly_inside_cell(mean, f)) return mean;
  const Point_2 exact = exact_vertex_mean(f);
  Point_2 inside;
  if (double_inside_cell(f, exact, inside)) return inside;
  return exact;
}

Point_2 shared_edge_point(Halfedge_const_handle h,
                          const std::vector<Point_2>& from_face,
                          const std::vector<Point_2>& from_twin_face) {
  return edge_point(h, from_face, from_twin_face, strictly_inside_cell);
}

Point_2 shared_edge_point(Halfedge_const_handle h,
                          const std::vector<Point_2>& from_face,
                          const std::vector<Point_2>& from_twin_face,
                          Cell_sides& cells) {
  return edge_point(h, from_face, from_twin_face,
                    [&cells](const Point_2& p, Face_const_handle f) {
                      return cells.strictly_inside(p, f);
                    });
}

// Double points in a cell or at a side: candidates are generated near the
// places that leave the most room (the middle of the cell, the middle of
// its height), and each is kept only when it lies in the closed cell or on
// the side.

#include "planner/double_points.h"

#include "planner/cell_interior.h"
#include "planner/double_means.h"
#include "planner/nearest_double.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Fractions of a width at which doubles are looked for, the middle first.
const int spread_eighths[] = {4, 2, 6, 1, 3, 5, 7};

// The nearest double to x and its two neighbours.
std::vector<double> doubles_around(const Number_type& x) {
  const double d = nearest_double(x);
  const double infinity = std::numeric_limits<double>::infinity();
  return {d, std::nextafter(d, -infinity), std::nextafter(d, infinity)};
}

// The least double at or above x, and the greatest at or below it.
double double_at_or_above(const Number_type& x) {
  return CGAL::to_interval(x).second;
}
double double_at_or_below(const Number_type& x) {
  return CGAL::to_interval(x).first;
}

void add_once(const Point_2& p, std::vector<Point_2>& points) {
  for (const Point_2& q : points)
    if (q == p) return;
  points.push_back(p);
}

}  // namespace

std::vector<Point_2> doubles_in_cell(Face_const_handle f,
                                     const Point_2& planned) {
  std::vector<Point_2> tried;
  add_once(nearest_double_point(planned), tried);
  add_once(face_centroid(*f), tried);
  const Point_2 mean = exact_vertex_mean(f);
  for (const double x : doubles_around(mean.x()))
    for (const double y : doubles_around(mean.y())) add_once(Point_2(x, y), tried);

  Number_type left, right;
  cell_x_range(f, left, right);
  std::vector<double> xs;
  for (const int eighths : spread_eighths)
    xs.push_back(nearest_double(left + (right - left) * eighths / 8));
  xs.push_back(double_at_or_above(left));
  xs.push_back(double_at_or_below(right));
  for (const double x : xs) {
    const Number_type exact_x(x);
    if (exact_x < left || right < exact_x) continue;
    Number_type low, high;
    vertical_extent(f, exact_x, low, high);
    for (const double y : doubles_around((low + high) / 2))
      add_once(Point_2(x, y), tried);
    add_once(Point_2(x, double_at_or_above(low)), tried);
    add_once(Point_2(x, double_at_or_below(high)), tried);
  }

  std::vector<Point_2> inside;
  for (const Point_2& p : tried)
    if (in_closed_cell(p, f)) inside.push_back(p);
  return inside;
}

std::vector<Point_2> doubles_at_side(const Segment_2& side,
                                     const Point_2& planned,
                                     Face_const_handle before,
                                     Face_const_handle after) {
  const Point_2& a = side.source();
  const Point_2& b = side.target();
  std::vector<Point_2> tried;
  add_once(nearest_double_point(planned), tried);
  add_once(Point_2((CGAL::to_double(a.x()) + CGAL::to_double(b.x())) / 2.0,
                   (CGAL::to_double(a.y()) + CGAL::to_double(b.y())) / 2.0),
           tried);
  std::vector<Point_2> along;
  for (const int eighths : spread_eighths)
    along.push_back(a + (b - a) * Number_type(eighths, 8));

  // On the side: at a double x its exact y, or at a double y its exact x,
  // where that is a double too.
  const Line_2 line(a, b);
  for (const Point_2& e : along) {
    if (!line.is_vertical())
      for (const double x : doubles_around(e.x())) {
        const Point_2 p(Number_type(x), line.y_at_x(Number_type(x)));
        if (is_double_point(p) && side.has_on(p)) add_once(p, tried);
      }
    if (!line.is_horizontal())
      for (const double y : doubles_around(e.y())) {
        const Point_2 p(line.x_at_y(Number_type(y)), Number_type(y));
        if (is_double_point(p) && side.has_on(p)) add_once(p, tried);
      }
  }
  // Beside it.
  for (const Point_2& e : along)
    for (const double x : doubles_around(e.x()))
      for (const double y : doubles_around(e.y())) add_once(Point_2(x, y), tried);

  std::vector<Point_2> kept;
  for (const Point_2& p : tried)
    if (side.has_on(p) || in_closed_cell(p, before) || in_closed_cell(p, after))
      kept.push_back(p);
  return kept;
}

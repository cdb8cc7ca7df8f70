// The sum of two convex polygons: starting from the sum of their lowest
// vertices, the edges of both in the order of their angles.

#include "planner/convex_sum.h"

#include "planner/direction_order.h"

#include <cstddef>
#include <vector>

namespace {

// The number of the lowest vertex, the leftmost of several: the edges
// from it round the polygon rise in angle from [0, pi) to below 2 pi.
std::size_t lowest_vertex(const Polygon_2& p) {
  std::size_t lowest = 0;
  for (std::size_t i = 1; i < p.size(); ++i)
    if (CGAL::compare_yx(p[i], p[lowest]) == CGAL::SMALLER) lowest = i;
  return lowest;
}

// The polygon without the vertices at which it runs straight on.
Polygon_2 without_straight_vertices(const std::vector<Point_2>& points) {
  const std::size_t n = points.size();
  Polygon_2 kept;
  for (std::size_t i = 0; i < n; ++i)
    if (!CGAL::collinear(points[(i + n - 1) % n], points[i], points[(i + 1) % n]))
      kept.push_back(points[i]);
  return kept;
}

}  // namespace

Polygon_2 convex_sum(const Polygon_2& p, const Polygon_2& q) {
  const std::size_t n = p.size(), m = q.size();
  const std::size_t p0 = lowest_vertex(p), q0 = lowest_vertex(q);
  auto edge = [](const Polygon_2& r, std::size_t first, std::size_t k) {
    const std::size_t i = (first + k) % r.size();
    return r[(i + 1) % r.size()] - r[i];
  };
  std::vector<Point_2> sum;
  sum.reserve(n + m);
  Point_2 at = p[p0] + (q[q0] - CGAL::ORIGIN);
  std::size_t a = 0, b = 0;  // the edges of p and of q taken so far
  while (a < n || b < m) {
    sum.push_back(at);
    const bool p_first = b == m || (a < n && !angle_less(edge(q, q0, b),
                                                         edge(p, p0, a)));
    const bool q_first = a == n || (b < m && !angle_less(edge(p, p0, a),
                                                         edge(q, q0, b)));
    if (p_first) at = at + edge(p, p0, a++);
    if (q_first) at = at + edge(q, q0, b++);
  }
  return without_straight_vertices(sum);
}

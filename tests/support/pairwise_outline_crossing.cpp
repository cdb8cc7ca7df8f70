// The crossing of a closed outline, pair by pair of edges whose x-ranges
// overlap: the edges that cross and the vertices inside edges; the
// crossing vertex is read off the latter as the sweep's are.

#include "tests/support/pairwise_outline_crossing.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Whether the segments ab and cd cross properly: they meet in one point that
// lies inside both, neither end of either on the other's line.
bool cross_properly(const Point_2& a, const Point_2& b, const Point_2& c,
                    const Point_2& d) {
  const CGAL::Orientation c_side = CGAL::orientation(a, b, c);
  const CGAL::Orientation d_side = CGAL::orientation(a, b, d);
  if (c_side == CGAL::COLLINEAR || d_side == CGAL::COLLINEAR ||
      c_side == d_side)
    return false;
  const CGAL::Orientation a_side = CGAL::orientation(c, d, a);
  const CGAL::Orientation b_side = CGAL::orientation(c, d, b);
  return a_side != CGAL::COLLINEAR && b_side != CGAL::COLLINEAR &&
         a_side != b_side;
}

// Calls `visit(i, j)` once for every two edges i and j of the closed
// outline whose closed x-ranges overlap, and for no others. Edges are taken
// in the order of their smaller x, and each is paired with those that begin
// before it ends, so a room of many short edges costs far less than every
// pair. Edge i runs from vertex i to the next one.
template <class Visit>
void for_each_overlapping_pair(const Polygon_2& polygon, Visit visit) {
  const std::size_t n = polygon.size();
  auto min_x = [&](std::size_t i) {
    return CGAL::min(polygon[i].x(), polygon[(i + 1) % n].x());
  };
  auto max_x = [&](std::size_t i) {
    return CGAL::max(polygon[i].x(), polygon[(i + 1) % n].x());
  };
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return min_x(a) < min_x(b);
  });
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = order[k];
    const Number_type right = max_x(i);
    for (std::size_t m = k + 1; m < n && min_x(order[m]) <= right; ++m)
      visit(i, order[m]);
  }
}

// The 1-based numbers (i < j) of the first two edges of the closed outline
// that cross properly, or {0, 0}.
std::pair<std::size_t, std::size_t> find_crossing_edges(
    const Polygon_2& polygon) {
  const std::size_t n = polygon.size();
  auto from = [&](std::size_t i) -> const Point_2& { return polygon[i]; };
  auto to = [&](std::size_t i) -> const Point_2& { return polygon[(i + 1) % n]; };
  std::pair<std::size_t, std::size_t> first(0, 0);
  for_each_overlapping_pair(polygon, [&](std::size_t i, std::size_t j) {
    if (!cross_properly(from(i), to(i), from(j), to(j))) return;
    const std::pair<std::size_t, std::size_t> pair(std::min(i, j) + 1,
                                                   std::max(i, j) + 1);
    if (first.first == 0 || pair < first) first = pair;
  });
  return first;
}

// Whether p lies on the segment ab, strictly between its ends.
bool inside_segment(const Point_2& p, const Point_2& a, const Point_2& b) {
  return CGAL::collinear(a, b, p) &&
         CGAL::collinear_are_strictly_ordered_along_line(a, p, b);
}

// Every vertex inside an edge, with that edge, by point and then edge,
// each once.
std::vector<Inside_pass> find_inside_passes(const Polygon_2& polygon) {
  const std::size_t n = polygon.size();
  auto from = [&](std::size_t i) -> const Point_2& { return polygon[i]; };
  auto to = [&](std::size_t i) -> const Point_2& { return polygon[(i + 1) % n]; };
  std::vector<Inside_pass> passes;
  for_each_overlapping_pair(polygon, [&](std::size_t i, std::size_t j) {
    if (inside_segment(from(j), from(i), to(i))) passes.push_back({from(j), i});
    if (inside_segment(from(i), from(j), to(j))) passes.push_back({from(i), j});
  });
  order_inside_passes(passes);
  return passes;
}

}  // namespace

Outline_crossing find_outline_crossing_by_pairs(const Polygon_2& outline) {
  Outline_crossing crossing;
  const std::pair<std::size_t, std::size_t> edges =
      find_crossing_edges(outline);
  crossing.first_edge = edges.first;
  crossing.second_edge = edges.second;
  if (crossing.first_edge == 0)
    crossing.vertex = first_crossing_vertex(outline, find_inside_passes(outline));
  return crossing;
}

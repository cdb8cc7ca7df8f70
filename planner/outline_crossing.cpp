// Where a closed outline crosses itself: one sweep over its edges finds
// every point where an edge has another edge, or a vertex, inside it; the
// crossings are read off those points and the outline's repeated vertices.

#include "planner/outline_crossing.h"

#include "planner/direction_order.h"

#include <CGAL/Arr_consolidated_curve_data_traits_2.h>
#include <CGAL/Arr_segment_traits_2.h>
#include <CGAL/Arrangement_2.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Segments that carry the numbers of the edges they come from; where
// pieces of several edges overlap, the piece carries all their numbers.
typedef CGAL::Arr_segment_traits_2<Kernel> Segment_traits;
typedef CGAL::Arr_consolidated_curve_data_traits_2<Segment_traits, std::size_t>
    Numbered_traits;
typedef Numbered_traits::Curve_2 Numbered_edge;
typedef CGAL::Arrangement_2<Numbered_traits> Numbered_arrangement;

bool xy_less(const Point_2& a, const Point_2& b) {
  return CGAL::compare_xy(a, b) == CGAL::SMALLER;
}

// Every point inside an edge at which the outline meets that edge (another
// edge crosses it, a vertex lies on it, an overlap along it ends), once per
// edge, by point and then edge number. The edges' arrangement, built in one
// sweep, cuts them into pieces at every such point, so each of them ends a
// piece of that edge. (The library's sweep that reports the pieces alone
// fails a check of its own on some outlines that run along themselves; its
// arrangement does not.)
std::vector<Inside_pass> find_inside_passes(const Polygon_2& outline) {
  const std::size_t n = outline.size();
  std::vector<Numbered_edge> edges;
  edges.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    edges.emplace_back(Segment_traits::Curve_2(outline[i], outline[(i + 1) % n]),
                       i);
  Numbered_arrangement arr;
  CGAL::insert(arr, edges.begin(), edges.end());
  std::vector<Inside_pass> passes;
  for (auto piece = arr.edges_begin(); piece != arr.edges_end(); ++piece)
    for (const Point_2* end :
         {&piece->source()->point(), &piece->target()->point()})
      for (const std::size_t edge : piece->curve().data())
        if (*end != outline[edge] && *end != outline[(edge + 1) % n])
          passes.push_back({*end, edge});
  order_inside_passes(passes);
  return passes;
}

// The first two edges that cross properly. Two edges through one point
// inside both cross properly exactly when they are not parallel; of the
// edges through one point, the lowest-numbered crosses every edge that is
// not parallel to it, if any does, so the first pair there holds it.
std::pair<std::size_t, std::size_t> find_crossing_edges(
    const Polygon_2& outline, const std::vector<Inside_pass>& passes) {
  const std::size_t n = outline.size();
  auto direction = [&](std::size_t i) {
    return outline[(i + 1) % n] - outline[i];
  };
  std::pair<std::size_t, std::size_t> first(0, 0);
  for (std::size_t k = 0; k < passes.size();) {
    std::size_t end = k;
    while (end < passes.size() && passes[end].at == passes[k].at) ++end;
    const std::size_t low = passes[k].edge;
    for (std::size_t m = k + 1; m < end; ++m) {
      const std::size_t other = passes[m].edge;
      if (CGAL::orientation(direction(low), direction(other)) == CGAL::COLLINEAR)
        continue;
      const std::pair<std::size_t, std::size_t> pair(low + 1, other + 1);
      if (first.first == 0 || pair < first) first = pair;
      break;
    }
    k = end;
  }
  return first;
}

}  // namespace

std::size_t first_crossing_vertex(const Polygon_2& outline,
                                  const std::vector<Inside_pass>& passes) {
  const std::size_t n = outline.size();
  auto from = [&](std::size_t i) -> const Point_2& { return outline[i]; };
  auto to = [&](std::size_t i) -> const Point_2& { return outline[(i + 1) % n]; };

  // Vertex numbers in xy order: the vertices at one point lie side by side.
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const CGAL::Comparison_result c = CGAL::compare_xy(from(a), from(b));
    return c == CGAL::SMALLER || (c == CGAL::EQUAL && a < b);
  });

  std::size_t first = 0;
  std::size_t e = 0;
  for (std::size_t k = 0; k < n;) {
    const Point_2& at = from(order[k]);
    std::vector<Passage> passages;
    const std::size_t lowest = order[k];  // vertices at one point by number
    for (; k < n && from(order[k]) == at; ++k) {
      const std::size_t v = order[k];
      passages.push_back({from((v + n - 1) % n) - at, to(v) - at});
    }
    while (e < passes.size() && xy_less(passes[e].at, at)) ++e;
    for (; e < passes.size() && passes[e].at == at; ++e) {
      const std::size_t edge = passes[e].edge;
      passages.push_back({from(edge) - at, to(edge) - at});
    }
    if (passages.size() < 2 || !passages_cross(passages)) continue;
    if (first == 0 || lowest + 1 < first) first = lowest + 1;
  }
  return first;
}

void order_inside_passes(std::vector<Inside_pass>& passes) {
  std::sort(passes.begin(), passes.end(),
            [](const Inside_pass& a, const Inside_pass& b) {
              const CGAL::Comparison_result c = CGAL::compare_xy(a.at, b.at);
              return c == CGAL::SMALLER || (c == CGAL::EQUAL && a.edge < b.edge);
            });
  passes.erase(std::unique(passes.begin(), passes.end(),
                           [](const Inside_pass& a, const Inside_pass& b) {
                             return a.edge == b.edge && a.at == b.at;
                           }),
               passes.end());
}

Outline_crossing find_outline_crossing(const Polygon_2& outline) {
  const std::vector<Inside_pass> passes = find_inside_passes(outline);
  Outline_crossing crossing;
  const std::pair<std::size_t, std::size_t> edges =
      find_crossing_edges(outline, passes);
  crossing.first_edge = edges.first;
  crossing.second_edge = edges.second;
  if (crossing.first_edge == 0)
    crossing.vertex = first_crossing_vertex(outline, passes);
  return crossing;
}

// Each passage is a chord between two of the directions sorted round the
// point; cut open at the smallest direction, chords cross exactly when
// their intervals overlap without nesting, which one scan with a stack
// finds.
bool passages_cross(const std::vector<Passage>& passages) {
  std::vector<Vector_2> directions;
  for (const Passage& p : passages) {
    directions.push_back(p.in);
    directions.push_back(p.out);
  }
  std::sort(directions.begin(), directions.end(), angle_less);
  auto rank = [&](const Vector_2& d) {  // equal directions share a rank
    return std::lower_bound(directions.begin(), directions.end(), d,
                            angle_less) -
           directions.begin();
  };
  struct Interval {
    std::ptrdiff_t low, high;
  };
  std::vector<Interval> intervals;
  for (const Passage& p : passages) {
    const std::ptrdiff_t a = rank(p.in), b = rank(p.out);
    if (a != b) intervals.push_back({std::min(a, b), std::max(a, b)});
  }
  // By low end, the longer first, so that of two with one low end the
  // shorter lies above on the stack.
  std::sort(intervals.begin(), intervals.end(),
            [](const Interval& a, const Interval& b) {
              return a.low < b.low || (a.low == b.low && a.high > b.high);
            });
  std::vector<Interval> ends = intervals;
  std::sort(ends.begin(), ends.end(), [](const Interval& a, const Interval& b) {
    return a.high < b.high;
  });
  std::vector<std::ptrdiff_t> open;  // high ends, the innermost on top
  std::size_t next = 0, next_end = 0;
  while (next_end < ends.size()) {
    std::ptrdiff_t at = ends[next_end].high;
    if (next < intervals.size()) at = std::min(at, intervals[next].low);
    // The intervals that end here began before: they must be the top ones.
    for (; next_end < ends.size() && ends[next_end].high == at; ++next_end) {
      if (open.empty() || open.back() != at) return true;
      open.pop_back();
    }
    for (; next < intervals.size() && intervals[next].low == at; ++next)
      open.push_back(intervals[next].high);
  }
  return false;
}

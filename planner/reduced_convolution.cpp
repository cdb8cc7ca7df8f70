// The ends of the reduced convolution's segments, traced over the grid of
// vertex pairs: from each pair, a step along one polygon's edge is taken
// where that edge's direction lies between the other polygon's edges at
// its vertex; the step is a segment of the reduced convolution where that
// vertex is convex.

#include "planner/reduced_convolution.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>

namespace {

typedef Kernel::Direction_2 Direction_2;

std::vector<Direction_2> edge_directions(const Polygon_2& p) {
  std::vector<Direction_2> directions;
  const std::size_t n = p.size();
  directions.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    directions.push_back(Direction_2(p[(i + 1) % n] - p[i]));
  return directions;
}

std::vector<bool> convex_vertices(const Polygon_2& p) {
  std::vector<bool> convex;
  const std::size_t n = p.size();
  convex.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    convex.push_back(CGAL::orientation(p[(i + n - 1) % n], p[i],
                                       p[(i + 1) % n]) == CGAL::LEFT_TURN);
  return convex;
}

}  // namespace

std::vector<Point_2> reduced_convolution_ends(const Polygon_2& p,
                                              const Polygon_2& q) {
  std::vector<Point_2> ends;
  const std::size_t n = p.size(), m = q.size();
  if (n == 0 || m == 0) return ends;
  const std::vector<Direction_2> p_directions = edge_directions(p);
  const std::vector<Direction_2> q_directions = edge_directions(q);
  const std::vector<bool> p_convex = convex_vertices(p);
  const std::vector<bool> q_convex = convex_vertices(q);
  auto sum = [&](std::size_t i, std::size_t j) {
    return p[i] + (q[j] - CGAL::ORIGIN);
  };

  // A pair of vertices (i of p, j of q) as one number.
  auto key = [m](std::size_t i, std::size_t j) {
    return static_cast<std::uint64_t>(i) * m + j;
  };
  std::unordered_set<std::uint64_t> visited;
  std::deque<std::pair<std::size_t, std::size_t>> queue;
  for (std::size_t i = n; i-- > 0;) queue.push_back({i, 0});
  while (!queue.empty()) {
    const std::size_t i = queue.front().first, j = queue.front().second;
    queue.pop_front();
    if (!visited.insert(key(i, j)).second) continue;
    const std::size_t next_i = (i + 1) % n, next_j = (j + 1) % m;
    const std::size_t prev_i = (i + n - 1) % n, prev_j = (j + m - 1) % m;
    // A step to the pair (to_i, to_j) where the edge's direction lies
    // between the other polygon's edges at the vertex; a segment where
    // that vertex is convex.
    auto step = [&](bool between, std::size_t to_i, std::size_t to_j,
                    bool convex) {
      if (!between) return;
      queue.push_back({to_i, to_j});
      if (!convex) return;
      ends.push_back(sum(i, j));
      ends.push_back(sum(to_i, to_j));
    };
    // Along p's edge i at q's vertex j, then along q's edge j at p's
    // vertex i.
    step(p_directions[i].counterclockwise_in_between(q_directions[prev_j],
                                                     q_directions[j]) ||
             p_directions[i] == q_directions[j],
         next_i, j, q_convex[j]);
    step(q_directions[j].counterclockwise_in_between(p_directions[prev_i],
                                                     p_directions[i]) ||
             q_directions[j] == p_directions[prev_i],
         i, next_j, p_convex[i]);
  }
  std::sort(ends.begin(), ends.end(), [](const Point_2& a, const Point_2& b) {
    return CGAL::compare_xy(a, b) == CGAL::SMALLER;
  });
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  return ends;
}

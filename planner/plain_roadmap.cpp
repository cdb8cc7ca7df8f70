#include "planner/plain_roadmap.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Whether a lies before b going clockwise round `v` from the direction of
// `start` (which comes first): directions up to half a turn from it before
// the others, and within either half the one that b lies clockwise of.
class Clockwise_from {
public:
  Clockwise_from(const Point_2& v, const Point_2& start) : v(v), start(start) {}

  bool operator()(const Point_2& a, const Point_2& b) const {
    const int ha = half(a), hb = half(b);
    if (ha != hb) return ha < hb;
    return CGAL::orientation(v, a, b) == CGAL::RIGHT_TURN;
  }

private:
  // 0: the start's direction or clockwise of it by less than half a turn;
  // 1: the opposite direction or beyond.
  int half(const Point_2& q) const {
    const CGAL::Orientation o = CGAL::orientation(v, start, q);
    if (o == CGAL::RIGHT_TURN) return 0;
    if (o == CGAL::LEFT_TURN) return 1;
    return CGAL::collinear_are_ordered_along_line(q, v, start) ? 1 : 0;
  }

  const Point_2& v;
  const Point_2& start;
};

// The neighbour whose piece the search visits first at `v`: of the pieces
// that end at v from the left (their far end xy-smaller), the lowest just
// left of v; with none, the piece to the xy-smallest far end.
std::size_t first_neighbour(const Point_2& v,
                            const std::vector<std::size_t>& neighbours,
                            const std::vector<Point_2>& points) {
  std::size_t left = neighbours.size();
  std::size_t smallest = 0;
  for (std::size_t i = 0; i < neighbours.size(); ++i) {
    const Point_2& q = points[neighbours[i]];
    if (CGAL::compare_xy(q, points[neighbours[smallest]]) == CGAL::SMALLER)
      smallest = i;
    if (CGAL::compare_xy(q, v) != CGAL::SMALLER) continue;
    // q's piece lies below that of the lowest so far just left of v.
    if (left == neighbours.size() ||
        CGAL::orientation(v, q, points[neighbours[left]]) == CGAL::RIGHT_TURN)
      left = i;
  }
  return left != neighbours.size() ? left : smallest;
}

// Puts the neighbours of `v` in the order the search visits them.
void order_neighbours(const Point_2& v, std::vector<std::size_t>& neighbours,
                      const std::vector<Point_2>& points) {
  if (neighbours.size() < 2) return;
  const Point_2 start = points[neighbours[first_neighbour(v, neighbours, points)]];
  const Clockwise_from before(v, start);
  std::sort(neighbours.begin(), neighbours.end(),
            [&](std::size_t a, std::size_t b) {
              return before(points[a], points[b]);
            });
}

typedef boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS,
                              boost::no_property,
                              boost::property<boost::edge_weight_t, double>>
    Search_graph;

// The length of the piece from a to b in doubles, as the search over the
// arrangement weighs it.
double piece_length(const std::vector<double>& xy, std::size_t a, std::size_t b) {
  const double x1 = xy[2 * a], y1 = xy[2 * a + 1];
  const double x2 = xy[2 * b], y2 = xy[2 * b + 1];
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

}  // namespace

void build_plain_roadmap(const Roadmap_pieces& pieces, Plain_roadmap& roadmap) {
  roadmap = Plain_roadmap();
  std::map<Point_2, std::size_t> index;
  auto vertex = [&](const Point_2& p) {
    const auto found = index.emplace(p, roadmap.points.size());
    if (found.second) {
      roadmap.points.push_back(p);
      roadmap.neighbours.emplace_back();
    }
    return found.first->second;
  };
  for (const Arr_segment_2& piece : pieces.pieces) {
    const std::size_t a = vertex(piece.source());
    const std::size_t b = vertex(piece.target());
    roadmap.neighbours[a].push_back(b);
    roadmap.neighbours[b].push_back(a);
  }
  for (const Point_2& p : pieces.source_points) roadmap.sources.push_back(vertex(p));
  for (const Point_2& p : pieces.target_points) roadmap.targets.push_back(vertex(p));
  for (std::size_t v = 0; v < roadmap.points.size(); ++v)
    order_neighbours(roadmap.points[v], roadmap.neighbours[v], roadmap.points);
}

std::vector<Point_2> search_plain_roadmap(const Plain_roadmap& roadmap,
                                          const Point_2& s, const Point_2& t) {
  for (const std::size_t source : roadmap.sources)
    for (const std::size_t target : roadmap.targets)
      if (source == target) return {s, t};

  const std::size_t n = roadmap.points.size();
  std::vector<double> xy(2 * n);
  for (std::size_t v = 0; v < n; ++v) {
    xy[2 * v] = CGAL::to_double(roadmap.points[v].x());
    xy[2 * v + 1] = CGAL::to_double(roadmap.points[v].y());
  }
  Search_graph graph(n);
  for (std::size_t u = 0; u < n; ++u)
    for (const std::size_t v : roadmap.neighbours[u])
      boost::add_edge(u, v, piece_length(xy, u, v), graph);

  std::vector<double> distances(n);
  std::vector<std::size_t> predecessors(n);
  std::vector<Point_2> best{s};
  double best_distance = 0;
  for (const std::size_t source : roadmap.sources) {
    // A source cell without free neighbours has no pieces.
    if (roadmap.neighbours[source].empty()) continue;
    boost::dijkstra_shortest_paths(
        graph, source,
        boost::distance_map(distances.data()).predecessor_map(predecessors.data()));
    for (const std::size_t target : roadmap.targets) {
      if (predecessors[target] == target) continue;  // not reached
      const double distance = distances[target];
      if (best.size() > 1 && !(distance < best_distance)) continue;
      std::vector<Point_2> path{t};
      for (std::size_t u = predecessors[target]; u != source; u = predecessors[u])
        path.push_back(roadmap.points[u]);
      path.push_back(s);
      std::reverse(path.begin(), path.end());
      best = path;
      best_distance = distance;
    }
  }
  return best;
}

// Checks of a problem before planning: everything that the exact geometry
// would refuse with a failed precondition, or that the roadmap's double
// arithmetic could not carry, is named in one line.

#include "planner/input_checks.h"

#include <CGAL/number_utils.h>

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace {

// The roadmap works in doubles: centroids sum several coordinates and edge
// lengths square their differences, which must stay finite. Configuration-
// space coordinates are sums of two input coordinates, so this limit keeps
// every square well below the largest double.
const double coordinate_limit = 1e150;

std::string point_text(const Point_2& p) {
  std::ostringstream out;
  out << "(" << CGAL::to_double(p.x()) << ", " << CGAL::to_double(p.y()) << ")";
  return out.str();
}

bool too_large(const Number_type& x) {
  return CGAL::abs(x) > Number_type(coordinate_limit);
}

// "<item>: <what>" for the first point with a coordinate beyond the limit.
std::string find_large_coordinate(const std::string& item,
                                  const std::vector<Point_2>& points,
                                  bool numbered) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!too_large(points[i].x()) && !too_large(points[i].y())) continue;
    std::ostringstream out;
    out << item << ": ";
    if (numbered) out << "vertex " << i + 1 << " ";
    out << point_text(points[i]) << " lies too far out (coordinates are limited to "
        << coordinate_limit << " in magnitude)";
    return out.str();
  }
  return "";
}

std::string find_large_coordinate(const std::string& item,
                                  const Polygon_2& polygon) {
  return find_large_coordinate(item, polygon.container(), true);
}

// The 1-based numbers of the first two equal vertices, or {0, 0}.
std::pair<std::size_t, std::size_t> find_repeated_vertex(
    const Polygon_2& polygon) {
  std::vector<std::size_t> order(polygon.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const CGAL::Comparison_result c =
        CGAL::compare_xy(polygon[a], polygon[b]);
    return c == CGAL::SMALLER || (c == CGAL::EQUAL && a < b);
  });
  std::pair<std::size_t, std::size_t> first(0, 0);
  for (std::size_t k = 1; k < order.size(); ++k) {
    if (polygon[order[k - 1]] != polygon[order[k]]) continue;
    const std::pair<std::size_t, std::size_t> pair(order[k - 1] + 1,
                                                   order[k] + 1);
    if (first.first == 0 || pair < first) first = pair;
  }
  return first;
}

bool all_on_one_line(const Polygon_2& polygon) {
  for (std::size_t i = 2; i < polygon.size(); ++i)
    if (!CGAL::collinear(polygon[0], polygon[1], polygon[i])) return false;
  return true;
}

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

// Half-turn of a direction: 0 from the positive x-axis up to the negative
// one, 1 from there on round. With the orientation test within a half it
// orders directions by angle, exactly.
int half_turn(const Vector_2& d) {
  return d.y() > 0 || (d.y() == 0 && d.x() > 0) ? 0 : 1;
}

bool angle_less(const Vector_2& a, const Vector_2& b) {
  const int ha = half_turn(a), hb = half_turn(b);
  if (ha != hb) return ha < hb;
  return CGAL::orientation(a, b) == CGAL::LEFT_TURN;
}

// One pass of the outline through a point where it meets itself: the
// directions in which it arrives from and leaves towards its neighbours.
struct Passage {
  Vector_2 in;
  Vector_2 out;
};

// Whether two of the passages through one point cross: their directions
// alternate around it. Passages that share a direction (the outline runs
// along itself there) are taken to touch. Each passage is a chord between
// two of the directions sorted round the point; cut open at the smallest
// direction, chords cross exactly when their intervals overlap without
// nesting, which one scan with a stack finds.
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

// Whether p lies on the segment ab, strictly between its ends.
bool inside_segment(const Point_2& p, const Point_2& a, const Point_2& b) {
  return CGAL::collinear(a, b, p) &&
         CGAL::collinear_are_strictly_ordered_along_line(a, p, b);
}

// The 1-based number of the first vertex at which the closed outline crosses
// itself without two edges crossing inside: where it passes through a vertex
// of its own twice, or through the inside of an edge at one of its vertices,
// and the two passages cross there. 0 when it only touches itself.
std::size_t find_crossing_vertex(const Polygon_2& polygon) {
  const std::size_t n = polygon.size();
  auto from = [&](std::size_t i) -> const Point_2& { return polygon[i]; };
  auto to = [&](std::size_t i) -> const Point_2& { return polygon[(i + 1) % n]; };

  // Vertex numbers in xy order: the vertices at one point lie side by side.
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const CGAL::Comparison_result c = CGAL::compare_xy(from(a), from(b));
    return c == CGAL::SMALLER || (c == CGAL::EQUAL && a < b);
  });
  // The vertices that lie inside an edge, with that edge.
  std::vector<std::pair<std::size_t, std::size_t>> on_edges;
  for_each_overlapping_pair(polygon, [&](std::size_t i, std::size_t j) {
    if (inside_segment(from(j), from(i), to(i))) on_edges.push_back({j, i});
    if (inside_segment(from(i), from(j), to(j))) on_edges.push_back({i, j});
  });
  // By point, then edge: an edge through a point that several vertices
  // share is one passage.
  std::sort(on_edges.begin(), on_edges.end(),
            [&](const std::pair<std::size_t, std::size_t>& a,
                const std::pair<std::size_t, std::size_t>& b) {
              const CGAL::Comparison_result c =
                  CGAL::compare_xy(from(a.first), from(b.first));
              return c == CGAL::SMALLER ||
                     (c == CGAL::EQUAL && a.second < b.second);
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
    while (e < on_edges.size() &&
           CGAL::compare_xy(from(on_edges[e].first), at) == CGAL::SMALLER)
      ++e;
    for (; e < on_edges.size() && from(on_edges[e].first) == at; ++e) {
      const std::size_t edge = on_edges[e].second;
      if (e > 0 && from(on_edges[e - 1].first) == at &&
          on_edges[e - 1].second == edge)
        continue;
      passages.push_back({from(edge) - at, to(edge) - at});
    }
    if (passages.size() < 2 || !passages_cross(passages)) continue;
    if (first == 0 || lowest + 1 < first) first = lowest + 1;
  }
  return first;
}

std::string check_room(const Polygon_2& room) {
  const std::string large = find_large_coordinate("room", room);
  if (!large.empty()) return large;
  const std::size_t n = room.size();
  if (n == 1 || n == 2) {
    std::ostringstream out;
    out << "room: has " << n << (n == 1 ? " vertex" : " vertices")
        << "; a room needs at least 3 (or none, for no room)";
    return out.str();
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    if (room[i] != room[j]) continue;
    std::ostringstream out;
    out << "room: edge " << i + 1 << " has no length (vertices " << i + 1
        << " and " << j + 1 << " are both " << point_text(room[i]) << ")";
    return out.str();
  }
  // A self-crossing outline has no inside to plan in. Touching itself at a
  // vertex, or running straight on through one, it still has one.
  // A simple outline, as nearly every room is, is found so by one sweep; only
  // an outline that is not simple is searched pair by pair for a crossing.
  if (n == 0 || room.is_simple()) return "";
  const std::pair<std::size_t, std::size_t> crossing = find_crossing_edges(room);
  if (crossing.first != 0) {
    std::ostringstream out;
    out << "room: edges " << crossing.first << " and " << crossing.second
        << " cross each other (its outline must not cross itself)";
    return out.str();
  }
  const std::size_t vertex = find_crossing_vertex(room);
  if (vertex != 0) {
    std::ostringstream out;
    out << "room: its outline crosses itself at vertex " << vertex << " "
        << point_text(room[vertex - 1])
        << " (it may touch itself there, but not cross)";
    return out.str();
  }
  return "";
}

std::string check_obstacle(const Polygon_2& obstacle, std::size_t number) {
  const std::string item = "obstacle " + std::to_string(number);
  const std::string large = find_large_coordinate(item, obstacle);
  if (!large.empty()) return large;
  if (obstacle.size() < 3) {
    std::ostringstream out;
    out << item << ": its points span no area (their convex hull has "
        << obstacle.size() << (obstacle.size() == 1 ? " vertex" : " vertices")
        << ")";
    return out.str();
  }
  if (!obstacle.is_simple())
    return item + ": its outline crosses or touches itself";
  if (!obstacle.is_counterclockwise_oriented())
    return item + ": its outline runs clockwise";
  return "";
}

std::string check_robot(const Polygon_2& robot) {
  const std::string large = find_large_coordinate("robot", robot);
  if (!large.empty()) return large;
  const std::size_t n = robot.size();
  if (n < 3) {
    std::ostringstream out;
    out << "robot: has " << n << (n == 1 ? " vertex" : " vertices")
        << "; a robot needs at least 3";
    return out.str();
  }
  const std::pair<std::size_t, std::size_t> repeated =
      find_repeated_vertex(robot);
  if (repeated.first != 0) {
    std::ostringstream out;
    out << "robot: vertices " << repeated.first << " and " << repeated.second
        << " are both " << point_text(robot[repeated.first - 1])
        << " (its outline must not touch itself)";
    return out.str();
  }
  if (all_on_one_line(robot))
    return "robot: all its vertices lie on one line, so it has no area";
  if (!robot.is_simple()) return "robot: its outline crosses itself";
  return "";
}

std::string check_point(const std::string& item, const Point_2& p) {
  return find_large_coordinate(item, std::vector<Point_2>{p}, false);
}

}  // namespace

std::string find_input_problem(const Polygon_2& room,
                               const std::vector<Polygon_2>& obstacles,
                               const Polygon_2& robot, const Point_2& source,
                               const Point_2& target) {
  std::string problem = check_room(room);
  for (std::size_t i = 0; problem.empty() && i < obstacles.size(); ++i)
    problem = check_obstacle(obstacles[i], i + 1);
  if (problem.empty()) problem = check_robot(robot);
  if (problem.empty()) problem = check_point("source", source);
  if (problem.empty()) problem = check_point("target", target);
  return problem;
}

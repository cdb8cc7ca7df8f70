// Checks of a problem before planning: everything that the exact geometry
// would refuse with a failed precondition, or that the roadmap's double
// arithmetic could not carry, is named in one line.

#include "planner/input_checks.h"
#include "planner/outline_crossing.h"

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
  // A simple outline, as nearly every room is, is found so by one sweep;
  // only an outline that is not simple is swept again for where it meets
  // itself.
  if (n == 0 || room.is_simple()) return "";
  const Outline_crossing crossing = find_outline_crossing(room);
  if (crossing.first_edge != 0) {
    std::ostringstream out;
    out << "room: edges " << crossing.first_edge << " and "
        << crossing.second_edge
        << " cross each other (its outline must not cross itself)";
    return out.str();
  }
  if (crossing.vertex != 0) {
    std::ostringstream out;
    out << "room: its outline crosses itself at vertex " << crossing.vertex
        << " " << point_text(room[crossing.vertex - 1])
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

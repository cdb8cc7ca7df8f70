// The configuration space of the translating robot: the reflected robot and
// the configuration-space obstacles.

#include "planner/configuration_space.h"

#include "planner/convex_partition.h"
#include "planner/piecewise_sum.h"

#include <CGAL/minkowski_sum_2.h>

Polygon_2 reflect_robot(const Polygon_2& robot) {
  Polygon_2 reflected;
  for (const Point_2& v : robot.container())
    reflected.push_back(Point_2(-v.x(), -v.y()));
  if (!reflected.is_counterclockwise_oriented())
    reflected.reverse_orientation();
  return reflected;
}

namespace {

bool is_convex_counterclockwise(const Polygon_2& p) {
  return p.size() >= 3 && p.is_simple() && p.is_convex() &&
         p.is_counterclockwise_oriented();
}

}  // namespace

// A convex robot's sum with each obstacle is the library's, by reduced
// convolution, which is linear in the two sizes there; so is every sum of
// input that the library refuses. A non-convex robot's convolution crosses
// itself about as often as the square of the robot's size, so its sum with
// a convex obstacle is taken as the union of the sums of its convex pieces,
// split once for all obstacles: the same polygon with the same vertices.
std::vector<Polygon_with_holes_2> make_c_obstacles(
    const Polygon_2& reflected_robot, const std::vector<Polygon_2>& obstacles) {
  std::vector<Polygon_with_holes_2> c_obstacles;
  c_obstacles.reserve(obstacles.size());
  const bool convex_robot =
      !reflected_robot.is_simple() || reflected_robot.is_convex();
  std::vector<Polygon_2> pieces;
  for (const Polygon_2& obstacle : obstacles) {
    if (convex_robot || !is_convex_counterclockwise(obstacle)) {
      c_obstacles.push_back(CGAL::minkowski_sum_2(reflected_robot, obstacle));
      continue;
    }
    if (pieces.empty()) pieces = convex_partition(reflected_robot);
    c_obstacles.push_back(
        piecewise_minkowski_sum(reflected_robot, pieces, obstacle));
  }
  return c_obstacles;
}

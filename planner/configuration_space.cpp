// The configuration space of the translating robot: the reflected robot and
// the configuration-space obstacles.

#include "planner/configuration_space.h"

#include <CGAL/minkowski_sum_2.h>

Polygon_2 reflect_robot(const Polygon_2& robot) {
  Polygon_2 reflected;
  for (const Point_2& v : robot.container())
    reflected.push_back(Point_2(-v.x(), -v.y()));
  if (!reflected.is_counterclockwise_oriented())
    reflected.reverse_orientation();
  return reflected;
}

std::vector<Polygon_with_holes_2> make_c_obstacles(
    const Polygon_2& reflected_robot, const std::vector<Polygon_2>& obstacles) {
  std::vector<Polygon_with_holes_2> c_obstacles;
  c_obstacles.reserve(obstacles.size());
  for (const Polygon_2& obstacle : obstacles)
    c_obstacles.push_back(CGAL::minkowski_sum_2(reflected_robot, obstacle));
  return c_obstacles;
}

/*
 * Checks a path leg by leg. Each leg sweeps the robot's outline from one path point to the next.
 * The swept area must lie within the counter-clockwise room and share no interior with any
 * obstacle. The first failing leg comes back as one line of text. The Problem_input overload
 * passes the problem's room, obstacles and robot to the same check.
 */
#include "tests/support/collision_check.h"

#include "planner/planning_steps.h"

#include <CGAL/Boolean_set_operations_2.h>

#include <sstream>

namespace {

std::string point_text(const Point_2& p) {
  std::ostringstream out;
  out << "(" << CGAL::to_double(p.x()) << ", " << CGAL::to_double(p.y()) << ")";
  return out.str();
}

// Legs are counted from one in the text, so the leg starting at path[0] is reported as "leg 1".
std::string leg_text(std::size_t leg, const Point_2& a, const Point_2& b) {
  std::ostringstream out;
  out << "leg " << leg + 1 << " from " << point_text(a) << " to "
      << point_text(b);
  return out.str();
}

}  // namespace

std::string find_path_collision(const Polygon_2& room,
                                const std::vector<Polygon_2>& obstacles,
                                const Polygon_2& robot,
                                const std::vector<Point_2>& path) {
  // Reflecting twice gives the robot itself, counter-clockwise, which is
  // what the sweep takes; sweeping it (rather than the reflected robot)
  // gives the area that the robot covers along a leg.
  const Polygon_2 outline = reflect_robot(reflect_robot(robot));
  // A copy turned counter-clockwise for the difference below; a room of fewer than three vertices
  // is treated as no room at all.
  Polygon_2 room_ccw = room;
  if (room_ccw.size() >= 3 && room_ccw.is_clockwise_oriented())
    room_ccw.reverse_orientation();

  // A path of zero or one point has no leg and gives the empty string.
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Polygon_with_holes_2 covered =
        sweep_along_segment(outline, path[i], path[i + 1]);
    if (room_ccw.size() >= 3) {
      // What is left of the swept area after removing the room lies outside the walls; any
      // remainder means the leg leaves the room.
      Polygon_set_2 outside(covered);
      outside.difference(room_ccw);
      if (!outside.is_empty())
        return leg_text(i, path[i], path[i + 1]) + " leaves the room";
    }
    // Obstacles whose boxes do not overlap the swept area's box cannot meet it, so they skip the
    // exact test.
    const CGAL::Bbox_2 box = covered.outer_boundary().bbox();
    for (std::size_t k = 0; k < obstacles.size(); ++k) {
      if (!CGAL::do_overlap(box, obstacles[k].bbox())) continue;
      // Regularised: true only when the interiors overlap.
      if (CGAL::do_intersect(covered, obstacles[k], CGAL::Tag_false()))
        return leg_text(i, path[i], path[i + 1]) + " enters obstacle " +
               std::to_string(k + 1);
    }
  }
  return "";
}

std::string find_path_collision(const Problem_input& problem,
                                const std::vector<Point_2>& path) {
  return find_path_collision(problem.get_room(), problem.get_obstacles(),
                             problem.get_robot(), path);
}

/*
 * Builds far-out copies of generated problems and maps them back. Room, obstacle and robot
 * vertices are rounded to a grid of `units` steps per scene unit, each step one double spacing at
 * the offset. Source and target are scaled exactly instead. Both move functions then rerun the
 * planner's input checks and clearance tests on the result. moved_back divides the offset and
 * spacing out again in exact arithmetic.
 */
#include "tests/support/far_scenes.h"

#include "bench/problem_generator.h"
#include "planner/input_checks.h"

#include <CGAL/convex_hull_2.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// The gap from offset to the next larger double; at offset 2^40 this is 2^-12, since doubles carry
// 52 fraction bits.
double spacing_at(double offset) {
  return std::nextafter(offset, std::numeric_limits<double>::infinity()) -
         offset;
}

// The coordinate in whole grid steps, e.g. x = 1.3 with units 4 gives round(5.2) = 5.
double grid_units(const Number_type& x, int units) {
  return std::round(CGAL::to_double(x) * units);
}

// Computed in double arithmetic from a whole step count, so each vertex lands on a double a few
// spacings from offset.
Polygon_2 moved_polygon(const Polygon_2& polygon, double offset, int units,
                        double spacing) {
  Polygon_2 result;
  for (const Point_2& p : polygon.container())
    result.push_back(Point_2(offset + grid_units(p.x(), units) * spacing,
                             offset + grid_units(p.y(), units) * spacing));
  return result;
}

Point_2 moved_point(const Point_2& p, double offset, int units,
                    double spacing) {
  // No rounding here: the exact product keeps the point off the grid, e.g. x = 1/3 with units 4
  // gives offset + 4/3 of a spacing.
  const Number_type scale = Number_type(units) * Number_type(spacing);
  return Point_2(Number_type(offset) + p.x() * scale,
                 Number_type(offset) + p.y() * scale);
}

Point_2 point_back(const Point_2& p, const Number_type& offset,
                   const Number_type& spacing) {
  // Removes offset and spacing but not units, so a coordinate offset + 5 spacings comes back as 5.
  return Point_2((p.x() - offset) / spacing, (p.y() - offset) / spacing);
}

Polygon_2 mapped_back(const Polygon_2& polygon, const Number_type& offset,
                      const Number_type& spacing) {
  Polygon_2 result;
  for (const Point_2& p : polygon.container())
    result.push_back(point_back(p, offset, spacing));
  return result;
}

// The hulls of the obstacles' moved points, those that keep an area.
std::vector<Polygon_2> moved_obstacles(const Problem_input& problem,
                                       double offset, int units,
                                       double spacing) {
  std::vector<Polygon_2> obstacles;
  for (const Polygon_2& obstacle : problem.get_obstacles()) {
    // The hull below drops obstacles whose rounded points no longer span an area, e.g. a thin one
    // whose vertices snap onto one grid line.
    const Polygon_2 points = moved_polygon(obstacle, offset, units, spacing);
    Polygon_2 hull;
    CGAL::convex_hull_2(points.vertices_begin(), points.vertices_end(),
                        std::back_inserter(hull.container()));
    if (hull.size() >= 3) obstacles.push_back(hull);
  }
  return obstacles;
}

// Whether the moved problem passes the input checks with the robot clear at
// its source and target.
bool still_plannable(const Problem_input& moved) {
  // An empty report from find_input_problem counts as passing the checks.
  return find_input_problem(moved.get_room(), moved.get_obstacles(),
                            moved.get_robot(), moved.get_source(),
                            moved.get_target())
             .empty() &&
         robot_clear_at(moved, moved.get_source()) &&
         robot_clear_at(moved, moved.get_target());
}

}  // namespace

bool move_far_out(const Problem_input& problem, double offset, int units,
                  Problem_input& moved) {
  const double spacing = spacing_at(offset);
  // Reset so nothing of an earlier moved problem survives.
  moved = Problem_input();
  moved.set_room(moved_polygon(problem.get_room(), offset, units, spacing));
  moved.set_obstacles(moved_obstacles(problem, offset, units, spacing));
  Polygon_2 robot;
  // The robot gets no offset: its vertices are relative to its reference point and are only
  // snapped to the grid.
  for (const Point_2& p : problem.get_robot().container())
    robot.push_back(Point_2(grid_units(p.x(), units) * spacing,
                            grid_units(p.y(), units) * spacing));
  moved.set_robot(robot);
  moved.set_source(moved_point(problem.get_source(), offset, units, spacing));
  moved.set_target(moved_point(problem.get_target(), offset, units, spacing));
  return still_plannable(moved);
}

bool move_robot_far_out(const Problem_input& problem, double offset, int units,
                        Problem_input& moved) {
  const double spacing = spacing_at(offset);
  moved = Problem_input();
  // Room and obstacles are snapped at offset 0 with the far spacing, so they stay tiny near the
  // origin.
  moved.set_room(moved_polygon(problem.get_room(), 0, units, spacing));
  moved.set_obstacles(moved_obstacles(problem, 0, units, spacing));
  moved.set_robot(moved_polygon(problem.get_robot(), offset, units, spacing));
  // At -offset, so the robot, whose vertices lie offset away, again covers the small scene near
  // the origin.
  moved.set_source(moved_point(problem.get_source(), -offset, units, spacing));
  moved.set_target(moved_point(problem.get_target(), -offset, units, spacing));
  return still_plannable(moved);
}

Problem_input moved_back(const Problem_input& moved, double offset) {
  // The same spacing the move used, recomputed from offset and then held exactly.
  const Number_type spacing(spacing_at(offset));
  const Number_type origin(offset);
  Problem_input small;
  small.set_room(mapped_back(moved.get_room(), origin, spacing));
  std::vector<Polygon_2> obstacles;
  for (const Polygon_2& obstacle : moved.get_obstacles())
    obstacles.push_back(mapped_back(obstacle, origin, spacing));
  small.set_obstacles(obstacles);
  // The robot's vertices carry no offset, so only the spacing is divided out.
  small.set_robot(mapped_back(moved.get_robot(), Number_type(0), spacing));
  small.set_source(point_back(moved.get_source(), origin, spacing));
  small.set_target(point_back(moved.get_target(), origin, spacing));
  return small;
}

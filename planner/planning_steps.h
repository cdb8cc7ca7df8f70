#ifndef GLIDE_PLANNER_PLANNING_STEPS_H
#define GLIDE_PLANNER_PLANNING_STEPS_H

// One planning run on separate values, without a planner object. Both
// programs plan through `plan_steps`; the steps are also callable one by one
// (the benchmark times them), each declared in the header of the file that
// defines it: the reflected robot and the C-obstacles in
// configuration_space.h, the arrangement and the faces outside the free
// regions in arrangement_build.h, the flags beside the walls in
// flag_repair.h, the swept walls in room_walls.h; the free regions
// (add_room_walls), the decomposition and the path search in
// path_planner_algorithm.h.

#include "planner/arrangement_build.h"
#include "planner/configuration_space.h"
#include "planner/flag_repair.h"
#include "planner/free_cells.h"
#include "planner/room_walls.h"
#include "planner/types.h"

#include <iosfwd>
#include <vector>

// Every value that one planning run builds.
struct Planning_steps {
  Polygon_2 reflected_robot;
  std::vector<Polygon_with_holes_2> c_obstacles;
  std::vector<Polygon_2> free_regions;
  Arrangement_2 arrangement;   // decomposed, flags repaired
  Arrangement_2 undecomposed;  // copy taken before the walls
  Free_cells cells;            // the cells of `arrangement` that are free
  std::vector<Point_2> path;   // empty: s or t not free; one point: no path
};

// Steps 1 to 7. A room without vertices is no room (Duoglide without its
// room option): then only the regions that the C-obstacles enclose (the
// bounded faces of `undecomposed` outside them) are free. The path search
// writes its not-in-free-space line on `messages`.
void plan_steps(const Polygon_2& robot, const std::vector<Polygon_2>& obstacles,
                const Polygon_2& room, const Point_2& source,
                const Point_2& target, std::ostream& messages,
                Planning_steps& out);

#endif

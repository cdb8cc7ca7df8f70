#ifndef GLIDE_PLANNER_PLANNING_STEPS_H
#define GLIDE_PLANNER_PLANNING_STEPS_H

// One planning run on separate values, without a planner object. Both
// programs and the benchmark plan through `plan_steps`, which records how
// long each step took. The steps are also callable one by one, each
// declared in the header of the file that defines it: the reflected robot
// and the C-obstacles in configuration_space.h, the arrangement in
// arrangement_build.h, the flags beside the walls in flag_repair.h, the
// free cells in free_cells.h, the swept walls and the free regions in
// room_walls.h, the decomposition in vertical_decomposition.h and the path
// search in roadmap_path.h.

#include "planner/arrangement_build.h"
#include "planner/configuration_space.h"
#include "planner/flag_repair.h"
#include "planner/free_cells.h"
#include "planner/room_walls.h"
#include "planner/types.h"

#include <cstddef>
#include <iosfwd>
#include <vector>

// Seconds spent in each step of one planning run (steady clock).
struct Step_seconds {
  double c_obstacles = 0;    // reflected robot and C-obstacles
  double free_regions = 0;   // swept room walls and free regions
  double arrangement = 0;    // polygon set and arrangement
  double decomposition = 0;  // undecomposed copy and vertical decomposition
  double repair = 0;         // flags beside the walls
  double outside = 0;        // faces outside the free regions, or enclosed
  double path = 0;           // roadmap and path search

  double total() const {
    return c_obstacles + free_regions + arrangement + decomposition + repair +
           outside + path;
  }
};

// Every value that one planning run builds.
struct Planning_steps {
  Polygon_2 reflected_robot;
  std::vector<Polygon_with_holes_2> c_obstacles;
  std::vector<Polygon_2> free_regions;
  Arrangement_2 arrangement;   // decomposed, flags repaired
  Arrangement_2 undecomposed;  // copy taken before the walls
  Free_cells cells;            // the cells of `arrangement` that are free
  std::vector<Point_2> path;   // empty: s or t not free; one point: no path
  std::size_t wall_count = 0;  // walls that the decomposition added
  Step_seconds seconds;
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

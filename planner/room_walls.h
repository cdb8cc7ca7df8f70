#ifndef GLIDE_PLANNER_ROOM_WALLS_H
#define GLIDE_PLANNER_ROOM_WALLS_H

// The room's walls swept by the reflected robot, whose holes are the free
// regions. `add_room_walls` itself is declared beside the planner, in
// path_planner_algorithm.h; both are defined in room_walls.cpp.

#include "planner/kernel.h"

// The region that the reflected robot sweeps along the segment pq, exactly,
// for convex and non-convex robots alike.
Polygon_with_holes_2 sweep_along_segment(const Polygon_2& reflected_robot,
                                         const Point_2& p, const Point_2& q);

#endif

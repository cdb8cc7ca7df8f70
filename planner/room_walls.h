#ifndef GLIDE_PLANNER_ROOM_WALLS_H
#define GLIDE_PLANNER_ROOM_WALLS_H

// The room's walls swept by the reflected robot, whose holes are the free
// regions (defined in room_walls.cpp).

#include "planner/kernel.h"

#include <vector>

// Sweeps the reflected robot along every room edge, unites the swept walls
// and appends the holes of that union in which the robot stands inside the
// room: the free regions.
void add_room_walls(const Polygon_2& reflected_robot, const Polygon_2& room,
                    std::vector<Polygon_2>& free_regions);

// The region that the reflected robot sweeps along the segment pq, exactly,
// for convex and non-convex robots alike.
Polygon_with_holes_2 sweep_along_segment(const Polygon_2& reflected_robot,
                                         const Point_2& p, const Point_2& q);

#endif

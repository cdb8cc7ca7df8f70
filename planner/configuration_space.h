#ifndef GLIDE_PLANNER_CONFIGURATION_SPACE_H
#define GLIDE_PLANNER_CONFIGURATION_SPACE_H

// The configuration space of a translating robot: the reflected robot and
// the configuration-space obstacles.

#include "planner/kernel.h"

#include <vector>

// Step 1: every vertex negated, made counter-clockwise.
Polygon_2 reflect_robot(const Polygon_2& robot);

// Step 2: one Minkowski sum of the reflected robot with each obstacle.
std::vector<Polygon_with_holes_2> make_c_obstacles(
    const Polygon_2& reflected_robot, const std::vector<Polygon_2>& obstacles);

#endif

#ifndef GLIDE_TESTS_SUPPORT_COLLISION_CHECK_H
#define GLIDE_TESTS_SUPPORT_COLLISION_CHECK_H

// An exact check, independent of the planner's configuration space, that a
// path can be travelled: the robot swept along each leg stays inside the
// room (when there is one) and meets no obstacle's interior. Touching a wall
// or an obstacle is allowed.

#include "planner/kernel.h"
#include "planner/problem_input.h"

#include <string>
#include <vector>

// The first fault of the path as one line ("leg 3 from (x, y) to (x, y)
// enters obstacle 2"), or an empty string when every leg is clear. A room
// without vertices is no room. The room must be a simple polygon.
std::string find_path_collision(const Polygon_2& room,
                                const std::vector<Polygon_2>& obstacles,
                                const Polygon_2& robot,
                                const std::vector<Point_2>& path);

std::string find_path_collision(const Problem_input& problem,
                                const std::vector<Point_2>& path);

#endif

#ifndef GLIDE_PLANNER_INPUT_CHECKS_H
#define GLIDE_PLANNER_INPUT_CHECKS_H

#include "planner/kernel.h"

#include <string>
#include <vector>

// Looks for input that the geometry library would refuse or that cannot be
// planned meaningfully: a robot that is not a simple polygon of non-zero
// area, an obstacle whose hull is not a proper polygon, a room edge of zero
// length, a room of one or two vertices or one whose edges cross each
// other, coordinates too large for the
// double arithmetic of the roadmap. Returns one line naming the first such
// item ("obstacle 2: ..."), or an empty string when the problem can be
// planned. Nothing is written.
std::string find_input_problem(const Polygon_2& room,
                               const std::vector<Polygon_2>& obstacles,
                               const Polygon_2& robot, const Point_2& source,
                               const Point_2& target);

#endif

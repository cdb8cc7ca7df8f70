#ifndef GLIDE_TESTS_SUPPORT_FREE_SPACE_H
#define GLIDE_TESTS_SUPPORT_FREE_SPACE_H

// An exact answer, independent of the planner's arrangement, to whether two
// positions of the robot's reference point lie in one connected part of the
// free space.
//
// The free space here is open: the positions at which the robot lies in the
// room's interior and meets no obstacle's closed area. Its parts are joined
// only through room to move, so a door exactly as high as the robot, or two
// obstacles that touch the robot from both sides at once, separate them,
// although a robot sliding through while touching would collide with
// nothing. A planner that moves through cells of free space cannot use such
// zero-width passages either.

#include "planner/problem_input.h"

#include <string>
#include <vector>

enum class Free_space_link {
  joined,          // one part holds both
  separated,       // both are free, in different parts
  source_blocked,  // the robot at the source touches or overlaps something
  target_blocked,
  // Without a room: the robot at the source is clear, but outside every
  // region that the grown obstacles enclose.
  source_unenclosed,
  target_unenclosed,
};

// Builds the forbidden set from the problem's own geometry: the region
// outside the room, and each obstacle, grown by the reflected robot. A room
// without vertices is no room: then only the bounded regions that the grown
// obstacles enclose are free.
Free_space_link link_in_free_space(const Problem_input& problem,
                                   const Point_2& source,
                                   const Point_2& target);

// Without a room: whether every point of `points` lies in a bounded region
// that the grown obstacles enclose, or on the boundary of one.
bool enclosed_by_obstacles(const Problem_input& problem,
                           const std::vector<Point_2>& points);

std::string link_name(Free_space_link link);

#endif

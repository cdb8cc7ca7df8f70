#ifndef GLIDE_TESTS_SUPPORT_FAR_SCENES_H
#define GLIDE_TESTS_SUPPORT_FAR_SCENES_H

// Problems moved far from the origin, where the doubles lie only a few units
// of the scene apart, so that its cells are a few doubles wide: the scenes
// in which rounding to doubles matters.

#include "planner/problem_input.h"

// Moves `problem` (a generated one: coordinates of a few dozen units) to
// `offset`: each coordinate x of its room and obstacles becomes
// offset + round(x * units) * spacing, with `spacing` the distance of the
// doubles above `offset`, so every vertex is a double there; the robot
// becomes round(x * units) * spacing; source and target, exactly
// offset + x * units * spacing (rationals, mostly no doubles). Obstacles
// are the hulls of their moved points. False when the moved problem no
// longer passes the input checks or the robot is no longer clear at its
// source or target.
bool move_far_out(const Problem_input& problem, double offset, int units,
                  Problem_input& moved);

// The same scene as move_far_out gives, with the configuration space moved
// far out instead of the room: the room and the obstacles stay near the
// origin (each coordinate round(x * units) * spacing), the robot lies
// `offset` away from its reference point (offset + round(x * units) *
// spacing), and source and target lie near -offset, exactly -offset + x *
// units * spacing. The C-obstacles are then doubles around -offset. False
// as for move_far_out.
bool move_robot_far_out(const Problem_input& problem, double offset, int units,
                        Problem_input& moved);

// The moved problem mapped back near the origin, exactly:
// (x - offset) / spacing for every coordinate (the robot's: x / spacing).
// The same scene, only small, so exact planning must give it the same
// answer.
Problem_input moved_back(const Problem_input& moved, double offset);

#endif

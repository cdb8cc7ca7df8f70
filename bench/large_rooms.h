#ifndef GLIDE_BENCH_LARGE_ROOMS_H
#define GLIDE_BENCH_LARGE_ROOMS_H

// Rooms sized by their vertex count, for measuring how planning grows with
// the room's size:
//
// - comb: a corridor 3.5 high along the x-axis whose bottom wall has n
//   rectangular teeth (2 wide, 2 deep, one every 3 units) pointing out of
//   it, 4n + 4 vertices;
// - round: a regular polygon with edges about one unit long, its vertices
//   rounded to the grid of 1/256 (nearly round, not exactly convex);
// - zigzag: a corridor 3 high (measured vertically) along a zig-zag line of
//   45-degree segments, 2m + 2 vertices for m segments;
// - coast: open water inside a ragged shore of three headlands and three
//   gulfs with b small bays (2 wide, 1.5 to 3.5 deep, seeded) cut into it,
//   one every 4 units of the mean circle, and a point of the shore set in
//   or out between each two bays, 5b vertices; source and target lie in two
//   bays a third of the way round, so that the path crosses the open water
//   and shortcuts across it are long;
// - corridor: a column 10 wide from which m strips 1 high reach 990 to the
//   right, with walls 1 thick between them, 4m + 4 vertices (plain), the
//   same with a unit square pocket touching the column's corner (0, 0),
//   4m + 8, or strips on both sides, 8m + 4; source in the lowest strip,
//   target in the column above the highest one, obstacles along the
//   column. The column is one cell of the decomposition with about 2m
//   vertices on its side.
//
// Obstacles are small squares set along the way so that a robot one unit
// across passes them; source and target lie at the two ends (in the comb,
// in its end teeth when asked), off the grid.
//
// Also staircase outlines of any size, which the partition benchmark and
// the tests share.

#include "bench/problem_generator.h"

bool is_large_room(Room_shape room);

// Room, obstacles, source and target of such a room; the robot is left to
// the caller.
Problem_input generate_large_room_problem(const Generator_options& options);

// A staircase of `steps` unit steps, counter-clockwise from the origin:
// (0, 0), (0, n), (-1, n), (-1, n - 1), ..., (-n, 1), (-n, 0).
Polygon_2 staircase(int steps);

// The outline turned by a half turn about the origin, as the planner turns
// the robot: a staircase rising to the left becomes one falling to the
// right.
Polygon_2 half_turn(const Polygon_2& p);

#endif

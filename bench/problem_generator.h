#ifndef GLIDE_BENCH_PROBLEM_GENERATOR_H
#define GLIDE_BENCH_PROBLEM_GENERATOR_H

// Seeded random planning problems of a chosen size, for the benchmark and
// for randomized tests. The same options and seed give the same problem on
// every machine.

#include "planner/kernel.h"
#include "planner/problem_input.h"

enum class Robot_shape { square, triangle, l_shape, round, star };
enum class Room_shape { rectangle, notched, walled, comb, round, zigzag, coast, corridor };
// corridor: where the side rooms go and what else the outline holds.
enum class Corridor_kind { plain, touching, both_sides };

struct Generator_options {
  int obstacles = 10;
  unsigned seed = 1;
  Robot_shape robot = Robot_shape::square;
  // round: a convex polygon of about this many vertices on a circle of
  // diameter one; star: a spiky star of this many vertices (at least 6,
  // rounded up to an even count) alternating between the radii 0.5 and 0.2.
  int robot_vertices = 16;
  // notched: a rectangle whose walls have rectangular dents into the room.
  Room_shape room = Room_shape::rectangle;
  // Share of the obstacles placed on a wall, partly outside the room (0..1).
  double across_walls = 0.0;
  // walled: the rectangle is split into halls by `walls` vertical inner
  // walls, each with one door whose height lies between `door_low` and
  // `door_high` (the robots are about one unit high, so doors from 0.7 to
  // 1.6 let the robot through about two times in three). Door heights are
  // not on the grid, so that no door is exactly as high as a robot.
  int walls = 1;
  double door_low = 0.7;
  double door_high = 1.6;
  // Share of the obstacles placed at a door, where they may narrow or close
  // it (0..1; walled rooms only).
  double near_doors = 0.0;
  // comb, round, zigzag, coast: rooms whose size is their vertex count,
  // about `room_vertices` (see large_rooms.h); `obstacles` small obstacles
  // along the way, and source and target at the two ends.
  int room_vertices = 200;
  // comb: source and target in the first and the last tooth instead of at
  // the corridor's ends, so that the path dips into both.
  bool ends_in_teeth = false;
  // corridor: side rooms on one side of the column, the same with a small
  // pocket that touches the outline at one vertex, or side rooms on both
  // sides.
  Corridor_kind corridor = Corridor_kind::plain;
};

// A room sized for the obstacle count (side about 4 * sqrt(k)), k small
// random convex obstacles (hulls of 3 to 7 points, radius 0.4 to 1.2, on a
// grid of 1/256), the robot of the chosen shape (about one unit across,
// reference point near its middle), and a source and a target at which the
// robot lies strictly inside the room and touches no obstacle. A path
// between them may or may not exist. Every coordinate is a double, so the
// problem can be written in either text format without loss.
// Rooms of the shapes comb, round, zigzag, coast and corridor are sized by
// their vertex count instead; in a corridor the robot is a fifth of its
// size, since its side rooms are one unit high.
Problem_input generate_problem(const Generator_options& options);

// The robot of the chosen shape, about one unit across, its reference point
// near its middle.
Polygon_2 make_robot(const Generator_options& options);

// Whether the robot placed at `position` lies strictly inside the room and
// touches no obstacle (closed sets: touching counts).
bool robot_clear_at(const Problem_input& problem, const Point_2& position);

#endif

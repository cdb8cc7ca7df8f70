#ifndef GLIDE_TESTS_SUPPORT_PARTITION_SHAPES_H
#define GLIDE_TESTS_SUPPORT_PARTITION_SHAPES_H

// Generated outlines of the kinds a planner meets most and a convex
// partition finds hardest: floor plans (unions of grid rectangles), combs,
// nearly round outlines and outlines that touch themselves at a vertex;
// the staircases come from bench/large_rooms.h.

#include "bench/large_rooms.h"
#include "planner/kernel.h"

#include <string>
#include <vector>

// The outline of the union of random rectangles on the integer grid of
// [0, cells]², grown from one cell so that the union is connected; with
// `simple_only`, a union with a hole or an outline that touches itself is
// grown further until it has neither, so that it can serve as a room.
// The same seed gives the same union.
Polygon_with_holes_2 random_floor_plan(unsigned seed, int cells,
                                       int rectangles, bool simple_only);

// The parts of the union of random unit cells of the grid [0, cells]², each
// cell taken with the chance `share`: floor plans with holes, whose
// boundaries touch themselves and each other at cell corners.
std::vector<Polygon_with_holes_2> random_cell_union(unsigned seed, int cells,
                                                    double share);

// A comb: a bar along the x-axis, 1 high, with `teeth` teeth 1 wide and 2
// high, one every 2 units, counter-clockwise; 4 * teeth + 2 vertices.
Polygon_2 comb(int teeth);

// `n` points of a circle of radius 100 rounded to the grid of 1/4, taken
// counter-clockwise: nearly round, with collinear and reflex vertices
// where the rounding makes them.
Polygon_2 nearly_round(int n);

// Outlines that touch themselves at a vertex, by name.
struct Named_outline {
  std::string name;
  Polygon_2 outline;
};
std::vector<Named_outline> touching_outlines();

#endif

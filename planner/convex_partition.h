#ifndef GLIDE_PLANNER_CONVEX_PARTITION_H
#define GLIDE_PLANNER_CONVEX_PARTITION_H

// Convex pieces of a polygonal region, for the robot's swept walls and for
// drawing filled regions.

#include "planner/kernel.h"

#include <vector>

// Splits the region bounded by `boundaries` into convex pieces with
// disjoint interiors whose union is the region, each piece counter-clockwise.
// A point belongs to the region when a ray from it crosses the boundaries an
// odd number of times, so an outer boundary with its holes, in either
// orientation, is one region. Any closed outlines are accepted: collinear
// vertices, horizontal and vertical edges, an outline that touches itself at
// a vertex or crosses itself, repeated vertices. A region without area gives
// no piece. The pieces come from a constrained Delaunay triangulation whose
// triangles are merged across every diagonal whose removal keeps the merged
// piece convex (Hertel and Mehlhorn): at most four times the fewest convex
// pieces, in O(n log n) time for n vertices. A piece may keep a vertex at
// which its boundary runs straight on.
std::vector<Polygon_2> convex_partition(
    const std::vector<const Polygon_2*>& boundaries);

// The pieces of the region inside one closed outline.
std::vector<Polygon_2> convex_partition(const Polygon_2& outline);

// The pieces of a polygon with holes: inside the outer boundary, outside
// every hole.
std::vector<Polygon_2> convex_partition(const Polygon_with_holes_2& region);

#endif

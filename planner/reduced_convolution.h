#ifndef GLIDE_PLANNER_REDUCED_CONVOLUTION_H
#define GLIDE_PLANNER_REDUCED_CONVOLUTION_H

// The reduced convolution of two polygons: the segments whose union holds
// the boundary of their Minkowski sum.

#include "planner/kernel.h"

#include <vector>

// The ends of the segments of the reduced convolution of two simple
// counter-clockwise polygons p and q, sorted by x and then y, each once.
// The segments are the sums of an edge of one polygon with a convex vertex
// of the other at which the edge's direction lies counter-clockwise
// between the directions of the vertex's two edges; they are traced from
// the sums of every vertex of p with the first vertex of q, one step along
// p or q at a time. Where edges of p and q are parallel, which vertex an
// edge is added to depends on which polygon comes first. O(s log s) for s
// segments.
std::vector<Point_2> reduced_convolution_ends(const Polygon_2& p,
                                              const Polygon_2& q);

#endif

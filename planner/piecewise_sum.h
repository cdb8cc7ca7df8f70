#ifndef GLIDE_PLANNER_PIECEWISE_SUM_H
#define GLIDE_PLANNER_PIECEWISE_SUM_H

// The Minkowski sum of a simple polygon with a convex one as the union of
// the sums of the polygon's convex pieces.

#include "planner/kernel.h"

#include <vector>

// The sum of the simple counter-clockwise polygon `polygon`, split into the
// convex counter-clockwise `pieces`, with the convex counter-clockwise
// polygon `convex`: the same point set, outline and holes as the library's
// Minkowski sum by reduced convolution gives, and the same vertices (also
// where the outline runs straight on). Its outer boundary runs
// counter-clockwise, its holes clockwise. O(N log N) for the N edges of
// the pieces' sums and their crossings, where the reduced convolution's
// arrangement grows with the square of a spiky polygon.
Polygon_with_holes_2 piecewise_minkowski_sum(const Polygon_2& polygon,
                                             const std::vector<Polygon_2>& pieces,
                                             const Polygon_2& convex);

#endif

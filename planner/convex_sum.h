#ifndef GLIDE_PLANNER_CONVEX_SUM_H
#define GLIDE_PLANNER_CONVEX_SUM_H

// The Minkowski sum of two convex polygons.

#include "planner/kernel.h"

// The sum of two convex counter-clockwise polygons (which may have
// vertices at which they run straight on), counter-clockwise and without
// such vertices: their edges merged in the order of their directions,
// O(n + m).
Polygon_2 convex_sum(const Polygon_2& p, const Polygon_2& q);

#endif

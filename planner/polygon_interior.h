#ifndef GLIDE_PLANNER_POLYGON_INTERIOR_H
#define GLIDE_PLANNER_POLYGON_INTERIOR_H

#include "planner/kernel.h"

// An exact point strictly inside a polygon of non-zero area whose outline
// does not cross itself; it may touch itself at vertices, as the holes of a
// union can. Either orientation.
Point_2 interior_point(const Polygon_2& polygon);

#endif

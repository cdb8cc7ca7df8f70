#ifndef GLIDE_PLANNER_POLYGON_INTERIOR_H
#define GLIDE_PLANNER_POLYGON_INTERIOR_H

#include "kernel.h"

// An exact point strictly inside a simple polygon of at least three vertices
// that are not all on one line, of either orientation.
Point_2 interior_point(const Polygon_2& simple_polygon);

#endif

#ifndef GLIDE_PLANNER_NEAREST_DOUBLE_H
#define GLIDE_PLANNER_NEAREST_DOUBLE_H

// The doubles that a path text holds for exact coordinates.

#include "planner/kernel.h"

// The double nearest to `x`, the even one of two as near. (CGAL::to_double
// of a rational may give its neighbour towards zero: 1/10 would read back
// as 0.09999999999999999.)
double nearest_double(const Number_type& x);

// The point whose coordinates are the doubles nearest to those of `p`: `p`
// as a text of doubles reads back.
Point_2 nearest_double_point(const Point_2& p);

// Whether both coordinates of `p` are doubles.
bool is_double_point(const Point_2& p);

#endif

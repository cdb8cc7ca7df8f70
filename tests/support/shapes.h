#ifndef GLIDE_TESTS_SUPPORT_SHAPES_H
#define GLIDE_TESTS_SUPPORT_SHAPES_H

// The small shapes the tests build their problems from: polygons, boxes and
// segments with exact coordinates.

#include "planner/kernel.h"

#include <initializer_list>
#include <vector>

// The polygon through the points, in the given order. Points may be given
// as coordinate pairs, e.g. make_polygon({{0, 0}, {1, 0.5}, {0, 1}}); a
// double converts exactly.
Polygon_2 make_polygon(std::initializer_list<Point_2> points);

// The axis-parallel rectangle [x0, x1] x [y0, y1], counter-clockwise from
// its lower left corner.
Polygon_2 rectangle(const Number_type& x0, const Number_type& y0,
                    const Number_type& x1, const Number_type& y1);

// The same polygon in the opposite orientation, starting at the same vertex.
Polygon_2 reversed(Polygon_2 polygon);

// The segment from (x0, y0) to (x1, y1).
Segment_2 seg(const Number_type& x0, const Number_type& y0,
              const Number_type& x1, const Number_type& y1);

// The segments of `a` followed by those of `b`.
std::vector<Segment_2> joined(std::vector<Segment_2> a,
                              const std::vector<Segment_2>& b);

#endif

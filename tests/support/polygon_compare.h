#ifndef GLIDE_TESTS_SUPPORT_POLYGON_COMPARE_H
#define GLIDE_TESTS_SUPPORT_POLYGON_COMPARE_H

// Comparing outlines as regions: the geometry library may start an outline at
// any vertex and keep vertices in the middle of straight sides.

#include "planner/kernel.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The outline without vertices in the middle of straight sides,
// counter-clockwise, starting at its xy-smallest vertex.
std::vector<Point_2> canonical_outline(const Polygon_2& polygon);

// Whether two outlines bound the same region (orientation ignored).
bool same_outline(const Polygon_2& a, const Polygon_2& b);

// "(x, y), (x, y), ..." in doubles, for failure messages.
std::string outline_text(const Polygon_2& polygon);

#endif

#ifndef GLIDE_PLANNER_ARRANGEMENT_BUILD_H
#define GLIDE_PLANNER_ARRANGEMENT_BUILD_H

// The configuration-space arrangement: the union of the C-obstacles with
// the free regions' edges.

#include "planner/types.h"

#include <vector>

// Step 4: the union of the C-obstacles with the free regions' edges
// inserted. A face that those edges cut off keeps the flag of the face it was
// split from.
void build_arrangement(const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       Arrangement_2& arr);

#endif

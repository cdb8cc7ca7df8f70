#ifndef GLIDE_PLANNER_ARRANGEMENT_BUILD_H
#define GLIDE_PLANNER_ARRANGEMENT_BUILD_H

// The configuration-space arrangement: the union of the C-obstacles with
// the free regions' edges, and the faces outside every free region.

#include "planner/types.h"

#include <set>
#include <vector>

// Step 4: the union of the C-obstacles with the free regions' edges
// inserted. A face that those edges cut off keeps the flag of the face it was
// split from.
void build_arrangement(const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       Arrangement_2& arr);

// With a room: every free bounded face that lies outside all free regions is
// forbidden (the robot would overlap a wall there).
void forbid_faces_outside_free_regions(
    Arrangement_2& arr, const std::vector<Polygon_2>& free_regions);
// The same after the decomposition: the faces on the two sides of a wall of
// `walls` lie inside the same free regions, so one point is located for
// each group of faces joined by walls.
void forbid_faces_outside_free_regions(
    Arrangement_2& arr, const std::vector<Polygon_2>& free_regions,
    const std::set<Halfedge_handle>& walls);

#endif

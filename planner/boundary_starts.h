#ifndef GLIDE_PLANNER_BOUNDARY_STARTS_H
#define GLIDE_PLANNER_BOUNDARY_STARTS_H

// Where the boundary of each face starts: the halfedge that Arr_face's
// outer_ccb gives first. A cell's vertex mean is summed in doubles along its
// boundary from there, so its last bits depend on the start.
//
// Putting the walls in one by one in the order of the vertices (the lower
// wall, then the upper wall of each) makes every face beside walls start at
// its own halfedge of the wall put in last of those on its boundary: that
// wall split it off, and a split gives each of the two faces the new wall's
// halfedge on its side as start. Walls put in another order leave other
// starts; these are set back to that. (A face beside no wall keeps its start
// whatever the order, as long as the edges are split in the same way.)

#include "types.h"

#include <cstddef>
#include <utility>
#include <vector>

// `wall_ranks`: every wall halfedge of `arr` with the rank of its wall in
// that order.
void restore_boundary_starts(
    Arrangement_2& arr,
    const std::vector<std::pair<Halfedge_handle, std::size_t>>& wall_ranks);

#endif

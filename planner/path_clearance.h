#ifndef GLIDE_PLANNER_PATH_CLEARANCE_H
#define GLIDE_PLANNER_PATH_CLEARANCE_H

// Whether a path runs in the free space of a planned configuration-space
// arrangement, checked exactly.

#include "planner/free_cells.h"
#include "planner/types.h"

#include <cstddef>
#include <vector>

// Whether every leg of `path` lies in the closed free cells of `arr`, the
// decomposed arrangement of a planning run, that `cells` holds: each piece
// of the leg inside a cell that `cells` holds, or along an edge beside one.
// A leg may touch the cells' boundary, not cross it into a cell that is
// not held. A path of one point: whether that point lies in such a cell or
// on its boundary. `arr` is not changed (the library's zone walk takes it
// by non-constant reference). When false and `failed_leg` is given, it is
// set to the index of the first leg that does not clear (0 for a point
// alone).
bool path_in_free_cells(Arrangement_2& arr, const Free_cells& cells,
                        const std::vector<Point_2>& path,
                        std::size_t* failed_leg = nullptr);

#endif

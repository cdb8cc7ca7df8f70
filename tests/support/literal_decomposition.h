#ifndef GLIDE_TESTS_SUPPORT_LITERAL_DECOMPOSITION_H
#define GLIDE_TESTS_SUPPORT_LITERAL_DECOMPOSITION_H

// The vertical decomposition and the repair of the flags beside the walls
// done the plain way, as a reference for the planner's faster ones: each
// wall put in with `add_vertical_segment` right after its end is found, in
// the order of the vertices, and each wall's midpoint located in the
// undecomposed arrangement with `locate_free_face`. Quadratic in the size of
// the arrangement: for small problems only.

#include "planner/types.h"

#include <set>

void literal_vertical_decomposition(Arrangement_2& arr,
                                    std::set<Halfedge_handle>& walls);

void literal_wall_flag_repair(const std::set<Halfedge_handle>& walls,
                              const Arrangement_2& undecomposed);

#endif

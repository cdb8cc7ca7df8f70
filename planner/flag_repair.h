#ifndef GLIDE_PLANNER_FLAG_REPAIR_H
#define GLIDE_PLANNER_FLAG_REPAIR_H

// The flags of the faces beside the walls of the vertical decomposition.

#include "planner/types.h"

#include <set>

// Step 6: each face beside a wall takes the flag of the face of the
// undecomposed copy in which the wall's midpoint lies. The faces beside the
// walls must carry the flag of the face they lie in there, as
// add_vertical_decomposition leaves them.
void repair_wall_flags(Arrangement_2& arr,
                       const std::set<Halfedge_handle>& walls,
                       const Arrangement_2& undecomposed);

#endif

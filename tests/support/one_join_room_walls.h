#ifndef GLIDE_TESTS_SUPPORT_ONE_JOIN_ROOM_WALLS_H
#define GLIDE_TESTS_SUPPORT_ONE_JOIN_ROOM_WALLS_H

// The room walls built the slow, literal way, for comparison with the
// planner's: each edge's swept region joined into the union of those swept
// so far, one join per edge, and each hole of the union tested on its own
// against the room's outline.

#include "planner/kernel.h"

#include <vector>

void add_room_walls_one_join_per_edge(const Polygon_2& reflected_robot,
                                      const Polygon_2& room,
                                      std::vector<Polygon_2>& free_regions);

#endif

#ifndef GLIDE_BENCH_SIDE_ROOM_CORRIDORS_H
#define GLIDE_BENCH_SIDE_ROOM_CORRIDORS_H

// Floor plans of a long corridor with many side rooms, for measuring the
// room checks and for testing them: a column 10 wide (x from 0 to 10) from
// which `strips` strips 1 high reach to x = 1000, with walls 1 thick
// between them (4 * strips + 4 vertices); on both sides when asked, the
// strips then reaching to x = -990 too (8 * strips + 4); and with a square
// pocket 1 wide below the column that touches the outline at (0, 0) only
// when asked (4 more vertices), so that the outline is not simple.

#include "planner/kernel.h"

Polygon_2 side_room_corridor(int strips, bool both_sides, bool pocket);

#endif

#ifndef GLIDE_PLANNER_WRITTEN_PATH_H
#define GLIDE_PLANNER_WRITTEN_PATH_H

// A planned path as a text of doubles can hold it: its source and target
// stay the exact points of the problem (a text holds their nearest
// doubles, and a reader who needs them exactly has them in the problem),
// and every point between them becomes a double chosen so that every leg
// still clears every obstacle.

#include "planner/free_cells.h"
#include "planner/types.h"

#include <vector>

struct Written_path {
  // False when no choice of doubles in the path's cells keeps every leg
  // clear.
  bool clear = false;
  // The path to write: the exact source, doubles, the exact target.
  std::vector<Point_2> points;
  // When not clear: the planned point from which on no choice would do.
  Point_2 too_fine_near;
};

// The path `path` that the path search of a planning run returned on `arr`
// (its free cells `cells`), with each point between the first and the last
// replaced by a double: the planned point itself where it is a double and
// its legs clear as it reads back; else, at every point where a leg would
// not clear, other doubles of the same cell, or of the same side shared by
// two cells or beside it, are tried until every leg clears from the exact
// source to the exact target. A leg clears when it runs in the closed cell
// that it crosses, or from one cell into the next through their shared
// side. Costs the size of the cells the path passes. A path of fewer than
// two points is returned as it is. `arr` is not changed (a path that does
// not follow the cells is checked by a walk through the arrangement, which
// the library takes by non-constant reference).
Written_path written_path(Arrangement_2& arr, const Free_cells& cells,
                          const std::vector<Point_2>& path);

#endif

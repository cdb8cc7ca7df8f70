#ifndef GLIDE_PLANNER_PATH_CELLS_H
#define GLIDE_PLANNER_PATH_CELLS_H

// The cells of a decomposed arrangement that a planned path runs through,
// found by following the path from the cell of its source: each roadmap
// point is a cell's point or a point where the roadmap passes from one cell
// to the next, so every leg lies in one cell, or passes from one cell into
// the next through their shared side.

#include "planner/free_cells.h"
#include "planner/types.h"

#include <vector>

// The cell of each leg of a planned path: legs[i] is the cell in whose
// closure the leg from point i to point i + 1 runs, or, where point i or
// i + 1 is a point of passage that lies beside the shared side rather than
// on it, the cell that holds the other end of the leg.
struct Path_cells {
  std::vector<Face_const_handle> legs;
};

// Follows `path`, a path of two points or more that the path search of a
// planning run returned on `arr` (its free cells `cells`), through the
// cells: from a cell of `cells` that holds its first point, across one
// shared side at each point of passage, to a cell whose closure holds its
// last point. Costs the size of the cells it passes and of their
// neighbours where a point of passage lies beside a side. False when the
// path does not follow the cells so (a path that the search did not give).
bool follow_path_cells(const Arrangement_2& arr, const Free_cells& cells,
                       const std::vector<Point_2>& path, Path_cells& out);

// The segment along which the convex cells `f` and `g` share their
// boundary: the span of the edges of f that have g on their other side.
// False when they share no edge.
bool shared_side(Face_const_handle f, Face_const_handle g, Segment_2& side);

#endif

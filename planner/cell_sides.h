#ifndef GLIDE_PLANNER_CELL_SIDES_H
#define GLIDE_PLANNER_CELL_SIDES_H

// The sides of the cells of an arrangement, for testing many points against
// one cell. A cell of the vertical decomposition lies on at most four lines
// (its top, its bottom and its vertical sides) but can carry any number of
// vertices along them: the column beside a floor plan's side rooms has one
// for every wall that leaves it. Testing a point against each halfedge, as
// `strictly_inside_cell` does, costs the whole boundary; a run of halfedges
// that follow each other along one line in one direction gives the same
// answer for every point as its first halfedge, so one halfedge per run
// gives the same answer for the cost of the lines.

#include "planner/types.h"

#include <unordered_map>
#include <vector>

class Cell_sides {
public:
  // Exactly `strictly_inside_cell(p, f)`: whether `p` lies strictly left of
  // every halfedge of the outer boundary of `f`, a bounded face without
  // holes. The first test of a face walks its boundary once; every later
  // one costs its runs.
  bool strictly_inside(const Point_2& p, Face_const_handle f);

  // The first halfedge of each run of `f`'s outer boundary, in the
  // boundary's order from a run's start; every halfedge when the whole
  // boundary is one run.
  static std::vector<Halfedge_const_handle> runs(Face_const_handle f);

private:
  std::unordered_map<const void*, std::vector<Halfedge_const_handle>> sides;
};

#endif

#ifndef GLIDE_PLANNER_FREE_CELLS_H
#define GLIDE_PLANNER_FREE_CELLS_H

// Which faces of a configuration-space arrangement the robot's reference
// point may stand in: with a room, the cells inside the free regions; without
// one, the cells of the regions that the obstacles enclose.

#include "planner/types.h"

#include <set>
#include <unordered_set>
#include <vector>

// Free in the sense of the roadmap: bounded and outside every
// configuration-space obstacle (the flag `contained` unset).
inline bool is_free(Face_const_handle f) {
  return !f->is_unbounded() && !f->contained();
}

// The free cells of a decomposed arrangement in which the path search may
// place the source and the target.
//
// With a room these are all free cells: the flags forbid the cells outside
// the free regions. Without a room only the regions that the configuration-
// space obstacles enclose are free, that is the bounded faces of the
// arrangement without walls; a cell that the walls cut off its unbounded face
// is bounded, but not free. Such a cell never shares an edge with an
// enclosed cell (an obstacle's edge lies between them), so the roadmap may
// keep it: leaving it out where s and t are placed keeps every path inside
// the enclosed regions.
class Free_cells {
public:
  // Every free cell.
  Free_cells() {}
  // The free cells of `arr` that lie in a bounded face of the arrangement
  // without the walls `walls` (both halfedges of each wall).
  static Free_cells enclosed(const Arrangement_2& arr,
                             const std::set<Halfedge_handle>& walls);

  bool holds(Face_const_handle f) const {
    return is_free(f) && unenclosed.count(&*f) == 0;
  }

private:
  std::unordered_set<const void*> unenclosed;
};

// With a room: every free cell of the decomposed arrangement `arr` that lies
// outside all free regions is forbidden (the robot would overlap a wall
// there). The cells on the two sides of a wall of `walls` (both halfedges of
// each) lie in one face of the arrangement without the walls, hence inside
// the same free regions, so one point is located for each group of cells
// joined by walls; with no walls, one for every cell. Every bounded face of
// `arr` must be convex and without holes, as the decomposition leaves them:
// the point located for a cell is a vertex mean, which lies inside the cell
// only then.
void forbid_faces_outside_free_regions(
    Arrangement_2& arr, const std::vector<Polygon_2>& free_regions,
    const std::set<Halfedge_handle>& walls);

#endif

// The cells that the walls cut off the unbounded face of a configuration-
// space arrangement without a room: they lie outside every enclosed region.

#include "planner/free_cells.h"

#include "planner/disjoint_sets.h"

Free_cells Free_cells::enclosed(const Arrangement_2& arr,
                                const std::set<Halfedge_handle>& walls) {
  // The cells on the two sides of a wall lie in one face of the arrangement
  // without walls; joined across every wall, the cells of one such face make
  // one group, and the group of the unbounded face holds the cells that no
  // obstacle encloses.
  Disjoint_sets groups(arr.faces_begin(), arr.faces_end());
  for (const Halfedge_handle& wall : walls)
    groups.join(wall->face(), wall->twin()->face());
  const std::size_t outside = groups.find(arr.unbounded_face());

  Free_cells cells;
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f)
    if (is_free(f) && groups.find(f) == outside) cells.unenclosed.insert(&*f);
  return cells;
}

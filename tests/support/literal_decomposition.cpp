/*
 * Runs CGAL's vertical decomposition on an arrangement and inserts each resulting vertical wall
 * through the planner's own insertion. Both halfedges of every wall are collected. The repair step
 * then gives the faces on both sides of each wall the containment flag found at the wall's
 * midpoint in the undecomposed arrangement.
 */
#include "tests/support/literal_decomposition.h"

#include "planner/path_planner_algorithm.h"

#include <CGAL/Arr_vertical_decomposition_2.h>

#include <iterator>
#include <list>
#include <utility>

namespace {

typedef std::pair<Vertex_const_handle,
                  std::pair<Decomposition_feature, Decomposition_feature>>
    Decomposition_entry;

void add_wall(Arrangement_2& arr, Vertex_handle v,
              const Decomposition_feature& feature,
              std::set<Halfedge_handle>& walls) {
  const Halfedge_handle wall =
      Path_planner_algorithm::add_vertical_segment(arr, v, feature);
  // A null handle from the insertion adds nothing to the set.
  if (wall == Halfedge_handle()) return;
  walls.insert(wall);
  // Both halfedges are kept, so a wall is found whichever side it is met from.
  walls.insert(wall->twin());
}

}  // namespace

void literal_vertical_decomposition(Arrangement_2& arr,
                                    std::set<Halfedge_handle>& walls) {
  std::list<Decomposition_entry> entries;
  CGAL::decompose(arr, std::back_inserter(entries));
  walls.clear();
  bool first = true;
  Vertex_const_handle previous;
  for (const Decomposition_entry& entry : entries) {
    const Vertex_handle v = arr.non_const_handle(entry.first);
    const Decomposition_feature& below = entry.second.first;
    const Decomposition_feature& above = entry.second.second;
    const Vertex_const_handle* vertex_below =
        below ? boost::get<Vertex_const_handle>(&*below) : nullptr;
    // When the vertex below is the previous entry, nothing lies between the two. The previous
    // vertex's upward wall is then this same segment, so it is not drawn twice.
    const bool drawn_from_below =
        vertex_below != nullptr && !first && *vertex_below == previous;
    if (!first && !drawn_from_below) add_wall(arr, v, below, walls);
    add_wall(arr, v, above, walls);
    previous = entry.first;
    first = false;
  }
}

void literal_wall_flag_repair(const std::set<Halfedge_handle>& walls,
                              const Arrangement_2& undecomposed) {
  for (const Halfedge_handle& wall : walls) {
    // The midpoint is looked up in the arrangement without walls. The two faces a wall separates
    // then take the flag of the face they were cut from.
    const Point_2 middle = Path_planner_algorithm::edge_midpoint(*wall);
    const Face_handle before = Path_planner_algorithm::non_const_face(
        Path_planner_algorithm::locate_free_face(undecomposed, middle));
    wall->face()->set_contained(before->contained());
    wall->twin()->face()->set_contained(before->contained());
  }
}

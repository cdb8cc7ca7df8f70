/*
 * Reference versions of two planner steps. whole_boundary_flag_repair sets the contained flag of
 * both faces of each wall from a test of the wall's midpoint. That test checks the whole boundary
 * of a cell, and failing that locates the point in the undecomposed arrangement.
 * isolated_first_roadmap clears the roadmap and walks the faces. It adds the cell points of the s
 * and t cells as vertices, and collects segments from each free cell's point, through a shared
 * edge point, to each free neighbour not yet walked. All the segments are inserted in one call at
 * the end.
 */
#include "tests/support/whole_boundary_steps.h"

#include "planner/batched_location.h"
#include "planner/cell_interior.h"
#include "planner/free_cells.h"
#include "planner/path_planner_algorithm.h"
#include "planner/roadmap_points.h"

#include <CGAL/Arr_face_index_map.h>

#include <algorithm>
#include <list>

namespace {

// p counts only if it shares a's x and lies strictly between the two end y values, so an end point
// never counts.
bool on_wall_reference(const Point_2& p, Halfedge_const_handle h) {
  const Point_2& a = h->source()->point();
  const Point_2& b = h->target()->point();
  if (p.x() != a.x()) return false;
  return a.y() < b.y() ? (a.y() < p.y() && p.y() < b.y())
                       : (b.y() < p.y() && p.y() < a.y());
}

std::vector<Point_2> piece_ends_reference(
    Face_handle f, const Point_2& c, const std::vector<Face_handle>& s_faces,
    const std::vector<Face_handle>& t_faces, const Point_2& s,
    const Point_2& t) {
  // The list always starts with the cell point, then adds s and/or t when f is one of their faces.
  std::vector<Point_2> ends{c};
  if (std::find(s_faces.begin(), s_faces.end(), f) != s_faces.end())
    ends.push_back(s);
  if (std::find(t_faces.begin(), t_faces.end(), f) != t_faces.end())
    ends.push_back(t);
  return ends;
}

}  // namespace

void whole_boundary_flag_repair(const std::set<Halfedge_handle>& walls,
                                const Arrangement_2& undecomposed) {
  // All flags are read before any is written: setting a face's flag in the second loop would
  // change what a later wall reads.
  std::vector<char> flags;
  for (const Halfedge_handle& wall : walls) {
    const Point_2 middle = Path_planner_algorithm::edge_midpoint(*wall);
    // The wall's own face is tried first, then its twin's face, and the arrangement search only
    // when the midpoint is strictly inside neither.
    if (on_wall_reference(middle, wall) ||
        strictly_inside_cell(middle, wall->face()))
      flags.push_back(wall->face()->contained());
    else if (strictly_inside_cell(middle, wall->twin()->face()))
      flags.push_back(wall->twin()->face()->contained());
    else
      flags.push_back(Path_planner_algorithm::locate_free_face(
                          undecomposed, CGAL::midpoint(wall->source()->point(),
                                                       wall->target()->point()))
                          ->contained());
  }
  // Both loops walk the same set in the same order, so index i pairs each wall with the flag read
  // for it.
  std::size_t i = 0;
  for (const Halfedge_handle& wall : walls) {
    const bool flag = flags[i++] != 0;
    // Both sides get the same flag, so after the repair no wall separates free from forbidden.
    wall->face()->set_contained(flag);
    wall->twin()->face()->set_contained(flag);
  }
}

void isolated_first_roadmap(Arrangement_2& arr,
                            const std::vector<Face_handle>& s_faces,
                            const std::vector<Face_handle>& t_faces,
                            const Point_2& s, const Point_2& t,
                            Roadmap& roadmap) {
  roadmap.graph.clear();
  roadmap.sources.assign(s_faces.size(), Vertex_handle());
  roadmap.targets.assign(t_faces.size(), Vertex_handle());
  const CGAL::Arr_face_index_map<Arrangement_2> index(arr);
  // A face is marked before its neighbours are scanned, and only unmarked neighbours are joined.
  // Each pair of adjacent free cells is therefore linked once, from whichever was reached first.
  std::vector<bool> visited(arr.number_of_faces(), false);
  std::list<Arr_segment_2> pieces;
  for (Arrangement_2::Face_iterator f = arr.faces_begin();
       f != arr.faces_end(); ++f) {
    if (!is_free(f)) continue;
    const Point_2 c = cell_point(f);
    visited[index[f]] = true;
    for (std::size_t i = 0; i < s_faces.size(); ++i)
      if (s_faces[i] == f)
        roadmap.sources[i] = CGAL::insert_point(roadmap.graph, c);
    for (std::size_t i = 0; i < t_faces.size(); ++i)
      if (t_faces[i] == f)
        roadmap.targets[i] = CGAL::insert_point(roadmap.graph, c);
    const Arrangement_2::Ccb_halfedge_circulator first = f->outer_ccb();
    Arrangement_2::Ccb_halfedge_circulator h = first;
    do {
      const Face_handle g = h->twin()->face();
      if (!visited[index[g]] && is_free(g)) {
        const Point_2 cg = cell_point(g);
        // The edge point is chosen with the ends of both cells, including s or t where a cell
        // holds them. Cells of s and t can therefore get different crossing points than other
        // cells.
        const Point_2 m = shared_edge_point(
            h->twin(), piece_ends_reference(g, cg, s_faces, t_faces, s, t),
            piece_ends_reference(f, c, s_faces, t_faces, s, t));
        // Zero-length pieces are left out when the cell point coincides with the edge point.
        if (c != m) pieces.push_back(Arr_segment_2(c, m));
        if (m != cg) pieces.push_back(Arr_segment_2(m, cg));
      }
    } while (++h != first);
  }
  // The pieces go in after the walk, so the vertices of s and t already exist as isolated points
  // when the segments arrive.
  CGAL::insert(roadmap.graph, pieces.begin(), pieces.end());
}

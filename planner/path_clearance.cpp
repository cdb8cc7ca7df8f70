// The exact check of a path against the free cells: every point of the path
// is located from the nearest vertex (landmarks: no sweep over the whole
// arrangement), and each leg is walked from its left end through the cells
// it crosses.

#include "planner/path_clearance.h"

#include <CGAL/Arr_landmarks_point_location.h>
#include <CGAL/Arr_point_location_result.h>
#include <CGAL/Arrangement_zone_2.h>

#include <utility>

namespace {

typedef CGAL::Arr_point_location_result<Arrangement_2>::Type Path_location;
typedef CGAL::Arr_landmarks_point_location<Arrangement_2> Path_point_location;

// Whether a located point lies in a held cell or on its boundary.
bool in_closed_cell(const Path_location& location, const Free_cells& cells) {
  if (const Face_const_handle* f = boost::get<Face_const_handle>(&location))
    return cells.holds(*f);
  if (const Halfedge_const_handle* h =
          boost::get<Halfedge_const_handle>(&location))
    return cells.holds((*h)->face()) || cells.holds((*h)->twin()->face());
  const Vertex_const_handle v = boost::get<Vertex_const_handle>(location);
  if (v->is_isolated()) return cells.holds(v->face());
  const Arrangement_2::Halfedge_around_vertex_const_circulator first =
      v->incident_halfedges();
  Arrangement_2::Halfedge_around_vertex_const_circulator h = first;
  do {
    if (cells.holds(h->face())) return true;
  } while (++h != first);
  return false;
}

// Follows a leg through the arrangement and stops where a piece of it lies
// in a cell that is not held, or along an edge with no held cell beside it.
class Leg_visitor {
public:
  typedef Arrangement_2::Vertex_handle Vertex_handle;
  typedef Arrangement_2::Halfedge_handle Halfedge_handle;
  typedef Arrangement_2::Face_handle Face_handle;
  typedef Arrangement_2::X_monotone_curve_2 X_monotone_curve_2;
  typedef std::pair<Halfedge_handle, bool> Result;

  explicit Leg_visitor(const Free_cells& cells) : cells(&cells) {}

  void init(Arrangement_2*) { left = false; }

  Result found_subcurve(const X_monotone_curve_2&, Face_handle face,
                        Vertex_handle, Halfedge_handle, Vertex_handle,
                        Halfedge_handle) {
    if (!cells->holds(face)) left = true;
    return Result(Halfedge_handle(), left);
  }

  Result found_overlap(const X_monotone_curve_2&, Halfedge_handle he,
                       Vertex_handle, Vertex_handle) {
    if (!cells->holds(he->face()) && !cells->holds(he->twin()->face()))
      left = true;
    return Result(Halfedge_handle(), left);
  }

  bool left_the_cells() const { return left; }

private:
  const Free_cells* cells;
  bool left = false;
};

}  // namespace

bool path_in_free_cells(Arrangement_2& arr, const Free_cells& cells,
                        const std::vector<Point_2>& path,
                        std::size_t* failed_leg) {
  if (path.empty()) return true;
  std::size_t ignored;
  std::size_t& failed = failed_leg != nullptr ? *failed_leg : ignored;
  failed = 0;
  const Path_point_location located(arr);
  // A leg's ends lie in the closure of the cells its pieces lie in; a point
  // alone, or a leg of no length, is located.
  if (path.size() == 1) return in_closed_cell(located.locate(path[0]), cells);
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    failed = i;
    if (path[i] == path[i + 1]) {
      if (!in_closed_cell(located.locate(path[i]), cells)) return false;
      continue;
    }
    Leg_visitor visitor(cells);
    CGAL::Arrangement_zone_2<Arrangement_2, Leg_visitor> zone(arr, &visitor);
    zone.init(Arr_segment_2(path[i], path[i + 1]), located);
    zone.compute_zone();
    if (visitor.left_the_cells()) return false;
  }
  return true;
}

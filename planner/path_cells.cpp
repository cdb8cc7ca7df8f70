// Following a planned path through the cells of the decomposition. The path
// search joins a cell's point to the point where the roadmap passes into a
// neighbouring cell, which lies on the side they share or, where no double
// lies on it, just beside it; so the path is followed cell by cell, looking
// only at the boundary of the cell it is in.

#include "planner/path_cells.h"

#include "planner/cell_interior.h"
#include "planner/face_location.h"
#include "planner/roadmap_points.h"

namespace {

bool strictly_inside_segment(const Point_2& p, const Point_2& a,
                             const Point_2& b) {
  return CGAL::collinear(a, b, p) &&
         CGAL::collinear_are_strictly_ordered_along_line(a, p, b);
}

// The halfedge of the boundary of `f` that `p` lies strictly inside, or
// the null handle.
Halfedge_const_handle side_holding(Face_const_handle f, const Point_2& p) {
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    if (strictly_inside_segment(p, h->source()->point(), h->target()->point()))
      return h;
  } while (++h != first);
  return Halfedge_const_handle();
}

// The free neighbour of `f` into which the path passes at `p`, a point
// beside their shared side in one of the two cells, judged by where the
// path goes next: `next` is that cell's point; or, where the roadmap's
// pieces met at p (a piece of the neighbour ran through it), a point of
// that cell's closure, as is `next` when `next_is_last`.
Face_const_handle neighbour_entered(Face_const_handle f, const Point_2& p,
                                    const Point_2& next, bool next_is_last) {
  const bool p_in_f = in_closed_cell(p, f);
  for (const bool by_cell_point : {true, false}) {
    if (by_cell_point && next_is_last) continue;
    const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
    Arrangement_2::Ccb_halfedge_const_circulator h = first;
    Face_const_handle tried;
    do {
      const Face_const_handle g = h->twin()->face();
      if (g == f || g == tried || !is_free(g)) continue;
      tried = g;
      if (by_cell_point ? cell_point(g) == next
                        : in_closed_cell(next, g) &&
                              (p_in_f || in_closed_cell(p, g)))
        return g;
    } while (++h != first);
  }
  return Face_const_handle();
}

bool follow_from(Face_const_handle start, const std::vector<Point_2>& path,
                 std::vector<Face_const_handle>& legs) {
  legs.clear();
  const std::size_t n = path.size();
  Face_const_handle cell = start;
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Point_2& p = path[i];
    legs.push_back(cell);  // the leg into p starts in this cell
    const Halfedge_const_handle side = side_holding(cell, p);
    if (side != Halfedge_const_handle()) {
      const Face_const_handle beyond = side->twin()->face();
      if (!is_free(beyond)) return false;
      cell = beyond;
      continue;
    }
    if (cell_point(cell) == p) continue;
    const Face_const_handle beyond =
        neighbour_entered(cell, p, path[i + 1], i + 2 == n);
    if (beyond == Face_const_handle()) return false;
    cell = beyond;
  }
  if (!in_closed_cell(path[n - 1], cell)) return false;
  legs.push_back(cell);
  return true;
}

}  // namespace

bool shared_side(Face_const_handle f, Face_const_handle g, Segment_2& side) {
  bool found = false;
  Point_2 low, high;
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    if (h->twin()->face() != g) continue;
    for (const Point_2& p : {h->source()->point(), h->target()->point()}) {
      if (!found || CGAL::compare_xy(p, low) == CGAL::SMALLER) low = p;
      if (!found || CGAL::compare_xy(high, p) == CGAL::SMALLER) high = p;
      found = true;
    }
  } while (++h != first);
  if (found) side = Segment_2(low, high);
  return found;
}

bool follow_path_cells(const Arrangement_2& arr, const Free_cells& cells,
                       const std::vector<Point_2>& path, Path_cells& out) {
  out.legs.clear();
  if (path.size() < 2) return false;
  for (const Face_const_handle& start : faces_holding(arr, path.front())) {
    if (!cells.holds(start)) continue;
    if (follow_from(start, path, out.legs)) return true;
  }
  out.legs.clear();
  return false;
}

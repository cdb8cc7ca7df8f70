#include "planner/cell_interior.h"

bool strictly_inside_cell(const Point_2& p, Face_const_handle f) {
  if (f->is_unbounded() || f->number_of_inner_ccbs() != 0) return false;
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    if (CGAL::orientation(h->source()->point(), h->target()->point(), p) !=
        CGAL::LEFT_TURN)
      return false;
  } while (++h != first);
  return true;
}

Point_2 exact_vertex_mean(Face_const_handle f) {
  Number_type sx = 0;
  Number_type sy = 0;
  int n = 0;
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    sx += h->source()->point().x();
    sy += h->source()->point().y();
    ++n;
  } while (++h != first);
  return Point_2(sx / n, sy / n);
}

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

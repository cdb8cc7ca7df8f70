/*
 * Tests and measures of a bounded cell, each made by one walk around its outer boundary. The point
 * tests use the point's orientation against every halfedge, which relies on a bounded face's outer
 * boundary running counter-clockwise, with the inside on its left.
 */
#include "planner/cell_interior.h"

bool strictly_inside_cell(const Point_2& p, Face_const_handle f) {
  // Inner boundaries are never tested, so a face with holes is refused outright.
  if (f->is_unbounded() || f->number_of_inner_ccbs() != 0) return false;
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    // A point on the boundary's line gives COLLINEAR and so fails.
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
    // n counts passes, not distinct vertices.
    ++n;
  } while (++h != first);
  return Point_2(sx / n, sy / n);
}

bool in_closed_cell(const Point_2& p, Face_const_handle f) {
  if (f->is_unbounded()) return false;
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    if (CGAL::orientation(h->source()->point(), h->target()->point(), p) ==
        CGAL::RIGHT_TURN)
      return false;
  } while (++h != first);
  return true;
}

void cell_x_range(Face_const_handle f, Number_type& left, Number_type& right) {
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  // Starting from a real vertex spares a sentinel value.
  left = right = first->source()->point().x();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    left = CGAL::min(left, h->source()->point().x());
    right = CGAL::max(right, h->source()->point().x());
  } while (++h != first);
}

void vertical_extent(Face_const_handle f, const Number_type& x,
                     Number_type& low, Number_type& high) {
  bool found = false;
  auto take = [&](const Number_type& y) {
    // The first y seen sets both low and high.
    if (!found || y < low) low = y;
    if (!found || y > high) high = y;
    found = true;
  };
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_const_circulator h = first;
  do {
    const Point_2& a = h->source()->point();
    const Point_2& b = h->target()->point();
    // In a do-while loop, continue still runs the ++h test, so the walk advances.
    if (x < CGAL::min(a.x(), b.x()) || x > CGAL::max(a.x(), b.x())) continue;
    // A vertical edge at x gives both ends; interpolating it would divide by zero.
    if (a.x() == b.x()) {
      take(a.y());
      take(b.y());
    } else {
      // For a=(0,0), b=(4,2) and x=1, this gives y=0.5.
      take(a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
    }
  } while (++h != first);
}

#include "planner/cell_sides.h"

namespace {

// Whether `next` continues `h` along the same line in the same direction.
// Then orientation(next's ends, p) equals orientation(h's ends, p) for every
// p: both are the sign of one direction's cross product with p minus a
// point of the line.
bool continues(Halfedge_const_handle h, Halfedge_const_handle next) {
  const Point_2& a = h->source()->point();
  const Point_2& b = h->target()->point();
  const Point_2& c = next->target()->point();
  return CGAL::collinear(a, b, c) &&
         CGAL::collinear_are_strictly_ordered_along_line(a, b, c);
}

}  // namespace

std::vector<Halfedge_const_handle> Cell_sides::runs(Face_const_handle f) {
  const Arrangement_2::Ccb_halfedge_const_circulator first = f->outer_ccb();
  // A halfedge that no halfedge before it continues starts a run.
  Arrangement_2::Ccb_halfedge_const_circulator start = first;
  do {
    Arrangement_2::Ccb_halfedge_const_circulator before = start;
    --before;
    if (!continues(before, start)) break;
  } while (++start != first);

  std::vector<Halfedge_const_handle> result;
  Arrangement_2::Ccb_halfedge_const_circulator h = start;
  Arrangement_2::Ccb_halfedge_const_circulator before = start;
  do {
    if (h == start || !continues(before, h)) result.push_back(h);
    before = h;
  } while (++h != start);
  if (result.size() == 1) {
    // No halfedge starts a run: keep them all.
    result.clear();
    do result.push_back(h); while (++h != start);
  }
  return result;
}

bool Cell_sides::strictly_inside(const Point_2& p, Face_const_handle f) {
  if (f->is_unbounded() || f->number_of_inner_ccbs() != 0) return false;
  auto found = sides.find(&*f);
  if (found == sides.end()) found = sides.emplace(&*f, runs(f)).first;
  for (const Halfedge_const_handle& h : found->second)
    if (CGAL::orientation(h->source()->point(), h->target()->point(), p) !=
        CGAL::LEFT_TURN)
      return false;
  return true;
}

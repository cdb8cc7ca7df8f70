#include "planner/wall_insertion.h"

#include "planner/disjoint_sets.h"

#include <CGAL/Arr_accessor.h>


namespace {

typedef CGAL::Arr_accessor<Arrangement_2> Accessor;

// Connected components of the arrangement's vertices, with their sizes.
Disjoint_sets vertex_components(const Arrangement_2& arr) {
  Disjoint_sets components(arr.vertices_begin(), arr.vertices_end());
  for (auto e = arr.edges_begin(); e != arr.edges_end(); ++e)
    components.join(e->source(), e->target());
  return components;
}

// Where a vertical wall from `v` towards `toward` goes among the edges
// around `v`: the halfedge into `v` after which it is put in (what the
// arrangement's own search around a vertex gives, found with sign tests
// and at most one orientation test per edge, since the wall is vertical).
//
// Directions from v are ordered by their counter-clockwise angle from the
// wall's direction: first those on the side that the wall turns to
// counter-clockwise (left of an upward wall), then the opposite direction,
// then the other side; within a side by orientation. The wall lies in the
// face between the halfedge h into v and the halfedge after it, h->next():
// counter-clockwise from h->next()'s direction to the direction back along
// h, which holds the wall's direction exactly when h->next()'s direction
// does not come before h's reversed direction in that order.
class Vertical_position {
public:
  Vertical_position(Vertex_const_handle v, const Point_2& toward)
      : v(v->point()), up(CGAL::compare(toward.y(), v->point().y()) ==
                          CGAL::LARGER) {}

  bool holds_wall(Halfedge_const_handle into_v) const {
    return !comes_before(into_v->next()->target()->point(),
                         into_v->source()->point());
  }

private:
  // 0: the counter-clockwise side, 1: straight opposite, 2: the other side.
  int side(const Point_2& p) const {
    const CGAL::Comparison_result cx = CGAL::compare(p.x(), v.x());
    if (cx == CGAL::EQUAL) return 1;
    return (cx == CGAL::SMALLER) == up ? 0 : 2;
  }

  bool comes_before(const Point_2& p, const Point_2& q) const {
    const int sp = side(p), sq = side(q);
    if (sp != sq) return sp < sq;
    return sp != 1 && CGAL::orientation(v, p, q) == CGAL::LEFT_TURN;
  }

  const Point_2& v;
  const bool up;
};

Halfedge_handle wall_position(Vertex_handle v, const Point_2& toward) {
  const Vertical_position position(v, toward);
  const Arrangement_2::Halfedge_around_vertex_circulator first =
      v->incident_halfedges();
  Arrangement_2::Halfedge_around_vertex_circulator h = first;
  do {
    if (position.holds_wall(h)) return h;
  } while (++h != first);
  CGAL_error_msg("no place for a wall around a vertex.");
  return first;
}

CGAL::Arr_halfedge_direction direction(const Point_2& from, const Point_2& to) {
  return CGAL::compare_xy(from, to) == CGAL::SMALLER ? CGAL::ARR_LEFT_TO_RIGHT
                                                      : CGAL::ARR_RIGHT_TO_LEFT;
}

// The wall from `from` to `to`, put in after the halfedge `to_from` (whose
// target is `from`) and before the halfedge `away_to` (whose source is
// `to`). When it closes a cycle, the new face lies on the side of the
// halfedge from `from` to `to`, which is returned.
Halfedge_handle connect(Accessor& accessor, const Arr_segment_2& wall,
                        Halfedge_handle to_from, Halfedge_handle away_to,
                        bool& new_face) {
  bool swapped = false;
  return accessor.insert_at_vertices_ex(
      to_from, wall,
      direction(to_from->target()->point(), away_to->source()->point()),
      away_to, new_face, swapped, false);
}

// Twice the signed area of the cycle that runs along `first` ... `last`
// (consecutive halfedges) and closes with the segment from last's target to
// first's source: positive when the cycle turns counter-clockwise.
Number_type cycle_area(Halfedge_const_handle first, Halfedge_const_handle last) {
  Number_type area = 0;
  for (Halfedge_const_handle h = first;; h = h->next()) {
    const Point_2& s = h->source()->point();
    const Point_2& t = h->target()->point();
    area += s.x() * t.y() - t.x() * s.y();
    if (h == last) break;
  }
  const Point_2& s = last->target()->point();
  const Point_2& t = first->source()->point();
  area += s.x() * t.y() - t.x() * s.y();
  return area;
}

// Whether the chain from `a_first` to `a_last` is at most as long as the
// one from `b_first` to `b_last`, both along one boundary; walks both in
// turn, so it costs the length of the shorter.
bool first_is_shorter(Halfedge_const_handle a_first, Halfedge_const_handle a_last,
                      Halfedge_const_handle b_first, Halfedge_const_handle b_last) {
  Halfedge_const_handle a = a_first, b = b_first;
  while (true) {
    if (a == a_last) return true;
    if (b == b_last) return false;
    a = a->next();
    b = b->next();
  }
}

}  // namespace

std::vector<Halfedge_handle> insert_walls(Arrangement_2& arr,
                                          const std::vector<Wall_ends>& walls) {
  Accessor accessor(arr);
  std::vector<Halfedge_handle> inserted(walls.size());
  std::vector<Arr_segment_2> curves;
  curves.reserve(walls.size());
  for (const Wall_ends& w : walls)
    curves.push_back(Arr_segment_2(w.first->point(), w.second->point()));

  // Walls that join two components: no face is split; the hole that the
  // smaller component forms (if it is one) is merged into the other
  // boundary, which costs the length of the boundary merged.
  Disjoint_sets components = vertex_components(arr);
  std::vector<bool> splits_a_face(walls.size(), false);
  for (std::size_t i = 0; i < walls.size(); ++i) {
    Vertex_handle a = walls[i].first, b = walls[i].second;
    if (components.find(a) == components.find(b)) {
      splits_a_face[i] = true;
      continue;
    }
    // The boundary at `b` is walked and relabelled: take the smaller.
    if (components.size_of(b) > components.size_of(a)) std::swap(a, b);
    components.join(a, b);
    const Halfedge_handle to_a = wall_position(a, b->point());
    const Halfedge_handle to_b = wall_position(b, a->point());
    CGAL_assertion(to_a->face() == to_b->face());
    bool new_face = false;
    const Halfedge_handle h =
        connect(accessor, curves[i], to_a, to_b->next(), new_face);
    CGAL_assertion(!new_face);
    inserted[i] = h;
  }

  // Walls that close a cycle: every bounded face is now a single boundary
  // without holes, and each hole of the unbounded face is one component, so
  // no feature lies inside the face that a wall closes off.
  for (std::size_t i = 0; i < walls.size(); ++i) {
    if (!splits_a_face[i]) continue;
    const Vertex_handle a = walls[i].first, b = walls[i].second;
    const Halfedge_handle to_a = wall_position(a, b->point());
    const Halfedge_handle to_b = wall_position(b, a->point());
    const Face_handle f = to_a->face();
    CGAL_assertion(f == to_b->face());
    CGAL_assertion(f->is_unbounded() || f->number_of_inner_ccbs() == 0);

    // With the wall from a to b, the new face's boundary would be the wall
    // and the chain from to_b->next() to to_a; from b to a, the wall and the
    // chain from to_a->next() to to_b.
    bool from_a = first_is_shorter(to_b->next(), to_a, to_a->next(), to_b);
    if (f->is_unbounded()) {
      // Of the two cycles, the counter-clockwise one bounds the new face.
      const Number_type area = from_a ? cycle_area(to_b->next(), to_a)
                                      : cycle_area(to_a->next(), to_b);
      if (CGAL::sign(area) != CGAL::POSITIVE) from_a = !from_a;
    }
    bool new_face = false;
    const Halfedge_handle h =
        from_a ? connect(accessor, curves[i], to_a, to_b->next(), new_face)
               : connect(accessor, curves[i], to_b, to_a->next(), new_face);
    CGAL_assertion(new_face);
    h->face()->set_contained(h->twin()->face()->contained());
    if (arr.number_of_isolated_vertices() > 0)
      accessor.relocate_isolated_vertices_in_new_face(h);
    inserted[i] = h;
  }
  return inserted;
}

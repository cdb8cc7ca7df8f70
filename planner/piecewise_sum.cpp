// The union of the pieces' sums in one aggregated join; its outlines are
// traced as the reduced convolution's are, with the vertices where the
// outline runs straight on set as that convolution sets them: at the ends
// of its segments that lie on the outline, and nowhere else.

#include "planner/piecewise_sum.h"

#include "planner/batched_location.h"
#include "planner/convex_sum.h"
#include "planner/reduced_convolution.h"
#include "planner/types.h"

#include <algorithm>
#include <map>

namespace {

typedef Arrangement_2::Ccb_halfedge_const_circulator Ccb_circulator;

bool xy_before(const Point_2& a, const Point_2& b) {
  return CGAL::compare_xy(a, b) == CGAL::SMALLER;
}

// The ends that lie inside each edge, under the edge's halfedge directed
// from left to right, in xy order.
typedef std::map<const void*, std::vector<Point_2>> Ends_on_edges;

const void* edge_key(Halfedge_const_handle h) {
  return h->direction() == CGAL::ARR_LEFT_TO_RIGHT ? &*h : &*h->twin();
}

Ends_on_edges ends_inside_edges(const Arrangement_2& arr,
                                const std::vector<Point_2>& ends) {
  const std::vector<Located_feature> features = locate_in_order(arr, ends);
  Ends_on_edges inside;
  for (std::size_t k = 0; k < ends.size(); ++k)
    if (const Halfedge_const_handle* h =
            boost::get<Halfedge_const_handle>(&features[k]))
      inside[edge_key(*h)].push_back(ends[k]);  // ends come in xy order
  return inside;
}

// The outline that `start` belongs to, traced backwards from its source
// (so a boundary of a face runs clockwise, that of a hole of the unbounded
// face counter-clockwise), with the ends inside its edges. A vertex of the
// union where the outline runs straight on, once through it, is left out
// unless it is one of the ends.
Polygon_2 trace_outline(Ccb_circulator start, const Ends_on_edges& inside,
                        const std::vector<Point_2>& ends) {
  struct Traced {
    Point_2 point;
    bool keep;
  };
  std::vector<Traced> traced;
  Ccb_circulator h = start;
  do {
    traced.push_back({h->source()->point(), h->source()->degree() != 2});
    --h;
    // Along h from its target back to its source.
    const auto found = inside.find(edge_key(h));
    if (found != inside.end()) {
      const std::vector<Point_2>& on_edge = found->second;
      if (h->direction() == CGAL::ARR_LEFT_TO_RIGHT)
        for (auto p = on_edge.rbegin(); p != on_edge.rend(); ++p)
          traced.push_back({*p, true});
      else
        for (const Point_2& p : on_edge) traced.push_back({p, true});
    }
  } while (h != start);

  const std::size_t n = traced.size();
  Polygon_2 outline;
  for (std::size_t i = 0; i < n; ++i) {
    const Point_2& before = traced[(i + n - 1) % n].point;
    const Point_2& at = traced[i].point;
    const Point_2& after = traced[(i + 1) % n].point;
    const bool straight =
        CGAL::collinear(before, at, after) &&
        CGAL::collinear_are_strictly_ordered_along_line(before, at, after);
    if (traced[i].keep || !straight ||
        std::binary_search(ends.begin(), ends.end(), at, xy_before))
      outline.push_back(at);
  }
  return outline;
}

}  // namespace

Polygon_with_holes_2 piecewise_minkowski_sum(const Polygon_2& polygon,
                                             const std::vector<Polygon_2>& pieces,
                                             const Polygon_2& convex) {
  std::vector<Polygon_2> sums;
  sums.reserve(pieces.size());
  for (const Polygon_2& piece : pieces) sums.push_back(convex_sum(piece, convex));
  Polygon_set_2 sum_set;
  sum_set.join(sums.begin(), sums.end());
  const Arrangement_2& arr = sum_set.arrangement();

  // The library traces the convolution from the polygon of more vertices
  // (the second when they have as many).
  const std::vector<Point_2> ends =
      polygon.size() > convex.size() ? reduced_convolution_ends(polygon, convex)
                                     : reduced_convolution_ends(convex, polygon);
  const Ends_on_edges inside = ends_inside_edges(arr, ends);

  // The sum is connected: the unbounded face has one hole, the sum's outer
  // boundary, and every other face outside the sum is a hole of it.
  Polygon_with_holes_2 sum(trace_outline(
      *arr.unbounded_face()->inner_ccbs_begin(), inside, ends));
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f)
    if (!f->is_unbounded() && !f->contained())
      sum.add_hole(trace_outline(f->outer_ccb(), inside, ends));
  return sum;
}

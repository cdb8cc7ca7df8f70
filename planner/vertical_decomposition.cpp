// Vertical decomposition of the configuration-space arrangement: a wall up
// and a wall down from every vertex to the first edge or vertex that the
// vertical ray meets, so that every bounded face becomes a convex trapezoid
// or triangle.
//
// The features come from one sweep (CGAL::decompose) before the first wall
// is added. Walking the vertices in the sweep's order, the far end of each
// wall is found first, splitting the edge where a wall ends inside one; the
// walls then go in together between known vertices (wall_insertion.h), which
// avoids the arrangement's test of every hole of a face for each wall that
// splits it: the free face holds every obstacle as a hole.
//
// The cells are the same as with each wall put in right after its end is
// found, and so is where each cell's boundary starts, on which the cell's
// vertex mean depends in its last bits: the edges are split in the same
// order through the same halfedges, and wall_insertion.h says why the
// walls leave the same starts.

#include "planner/vertical_decomposition.h"
#include "planner/wall_insertion.h"

#include <CGAL/Arr_vertical_decomposition_2.h>

#include <iterator>
#include <list>
#include <utility>
#include <vector>

namespace {

typedef std::pair<Vertex_const_handle,
                  std::pair<Decomposition_feature, Decomposition_feature>>
    Decomposition_entry;

const Vertex_const_handle* feature_vertex(const Decomposition_feature& f) {
  return f ? boost::get<Vertex_const_handle>(&*f) : nullptr;
}

const Halfedge_const_handle* feature_halfedge(const Decomposition_feature& f) {
  return f ? boost::get<Halfedge_const_handle>(&*f) : nullptr;
}

// The point straight above or below `p` on the edge of `h`, which the
// vertical line through `p` crosses inside the edge. False when the line
// does not cross the inside of the edge (it does for a feature that the
// sweep reported, but a wall must never be built from a wrong point). The
// crossing's y follows from the edge's ends directly, which gives the same
// exact point as intersecting the edge with the line, with less arithmetic.
bool vertical_crossing(const Point_2& p, Halfedge_const_handle h,
                       Point_2& crossing) {
  const Point_2& a = h->source()->point();
  const Point_2& b = h->target()->point();
  const bool inside = a.x() < b.x() ? (a.x() < p.x() && p.x() < b.x())
                                    : (b.x() < p.x() && p.x() < a.x());
  if (!inside) return false;
  crossing =
      Point_2(p.x(), a.y() + (p.x() - a.x()) * (b.y() - a.y()) / (b.x() - a.x()));
  return true;
}

// The vertex at which the wall from `v` towards the edge of `h` ends. The
// halfedge is directed right to left and was taken before any split; every
// split keeps it as the part from its right end to the split point, so the
// part it still covers always lies at or right of `v`. When a wall from the
// other side of the edge already split it on v's vertical line, its target
// is that split vertex. Returns the null handle when no wall can be built.
Vertex_handle wall_end_on_edge(Arrangement_2& arr, Vertex_handle v,
                               Halfedge_const_handle feature) {
  const Kernel::Compare_x_2 compare_x = Kernel().compare_x_2_object();
  Halfedge_handle h = arr.non_const_handle(feature);
  const Point_2& p = v->point();
  if (compare_x(p, h->target()->point()) == CGAL::EQUAL) return h->target();
  if (compare_x(p, h->source()->point()) == CGAL::EQUAL) return h->source();

  Point_2 crossing;
  if (!vertical_crossing(p, h, crossing)) return Vertex_handle();
  const Point_2 right = h->source()->point();
  const Point_2 left = h->target()->point();
  arr.split_edge(h, Arr_segment_2(right, crossing),
                 Arr_segment_2(crossing, left));
  // The split keeps `h` for the part from its source to the crossing.
  return h->target();
}

// The vertex at which the wall from `v` to `feature` ends, splitting an edge
// where the wall ends inside one; the null handle for no wall.
Vertex_handle wall_end(Arrangement_2& arr, Vertex_handle v,
                       const Decomposition_feature& feature) {
  if (const Vertex_const_handle* u = feature_vertex(feature))
    return arr.non_const_handle(*u);
  if (const Halfedge_const_handle* h = feature_halfedge(feature)) {
    // Only the bounding frame of an unbounded arrangement has fictitious
    // edges; nothing can end on them.
    if ((*h)->is_fictitious()) return Vertex_handle();
    return wall_end_on_edge(arr, v, *h);
  }
  // A face (the ray leaves the arrangement) or nothing (a vertical edge
  // joins the vertex to the next one): no wall.
  return Vertex_handle();
}

// Records the wall from `v` to `feature`, if there is one.
void add_wall_end(Arrangement_2& arr, Vertex_handle v,
                  const Decomposition_feature& feature,
                  std::vector<Wall_ends>& ends) {
  const Vertex_handle end = wall_end(arr, v, feature);
  if (end == Vertex_handle() || end == v) return;
  ends.push_back(Wall_ends(v, end));
}

}  // namespace

void add_vertical_decomposition(Arrangement_2& arr,
                                std::set<Halfedge_handle>& walls) {
  std::list<Decomposition_entry> entries;
  CGAL::decompose(arr, std::back_inserter(entries));
  walls.clear();

  // Where every wall ends, splitting the edges on which walls end.
  std::vector<Wall_ends> ends;
  bool first = true;
  Vertex_const_handle previous;
  for (const Decomposition_entry& entry : entries) {
    const Vertex_handle v = arr.non_const_handle(entry.first);
    const Decomposition_feature& below = entry.second.first;
    const Decomposition_feature& above = entry.second.second;

    // A vertex below is the previous vertex on the same vertical line, whose
    // upper wall is this very wall.
    const Vertex_const_handle* vertex_below = feature_vertex(below);
    const bool drawn_from_below =
        vertex_below != nullptr && !first && *vertex_below == previous;
    if (!first && !drawn_from_below) add_wall_end(arr, v, below, ends);
    add_wall_end(arr, v, above, ends);

    previous = entry.first;
    first = false;
  }
  entries.clear();

  for (const Halfedge_handle& wall : insert_walls(arr, ends)) {
    walls.insert(wall);
    walls.insert(wall->twin());
  }
}

Halfedge_handle add_vertical_segment(Arrangement_2& arr, Vertex_handle v,
                                     const Decomposition_feature& feature) {
  const Vertex_handle end = wall_end(arr, v, feature);
  if (end == Vertex_handle() || end == v) return Halfedge_handle();
  return arr.insert_at_vertices(Arr_segment_2(v->point(), end->point()), v,
                                end);
}

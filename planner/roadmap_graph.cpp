// Collecting the roadmap's pieces from the free cells, and building the
// roadmap's arrangement from them.

#include "planner/roadmap_graph.h"

#include "planner/cell_sides.h"
#include "planner/free_cells.h"
#include "planner/roadmap_points.h"

#include <CGAL/Arr_face_index_map.h>

#include <algorithm>

namespace {

// A piece joins two distinct points. A cell's point lies strictly inside
// it and an edge's point on the edge, so they always differ; the test keeps
// a degenerate segment out of the roadmap all the same.
void add_piece(const Point_2& from, const Point_2& to,
               std::list<Arr_segment_2>& pieces) {
  if (from != to) pieces.push_back(Arr_segment_2(from, to));
}

// The cells' roadmap points, each computed once: a face is needed once as
// the walked face and once more for each edge it shares with a free face
// walked before.
class Cell_points {
public:
  explicit Cell_points(Arrangement_2& arr)
      : index(arr), points(arr.number_of_faces()),
        known(arr.number_of_faces(), false) {}

  std::size_t index_of(Face_handle f) const { return index[f]; }

  const Point_2& of(Face_handle f) {
    const std::size_t i = index[f];
    if (!known[i]) {
      points[i] = cell_point(f);
      known[i] = true;
    }
    return points[i];
  }

private:
  const CGAL::Arr_face_index_map<Arrangement_2> index;
  std::vector<Point_2> points;
  std::vector<bool> known;
};

// Adds the cell point `c` of `f` for each of `faces` that is `f`.
void add_end(Face_handle f, const Point_2& c,
             const std::vector<Face_handle>& faces,
             std::vector<Point_2>& points, std::vector<Point_2>& walk_ends) {
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i] == f) {
      points[i] = c;
      walk_ends.push_back(c);
    }
}

// The points from which roadmap pieces run in the cell `f`: its point `c`,
// and s or t where the path may start or end in `f` (the path joins them
// straight to the roadmap points beside them).
std::vector<Point_2> piece_ends(Face_handle f, const Point_2& c,
                                const std::vector<Face_handle>& s_faces,
                                const std::vector<Face_handle>& t_faces,
                                const Point_2& s, const Point_2& t) {
  std::vector<Point_2> ends{c};
  if (std::find(s_faces.begin(), s_faces.end(), f) != s_faces.end())
    ends.push_back(s);
  if (std::find(t_faces.begin(), t_faces.end(), f) != t_faces.end())
    ends.push_back(t);
  return ends;
}

// Whether the boundary of the bounded face `f` turns left at every vertex
// or runs straight on: then, a face boundary of a planar arrangement, it
// is a convex polygon (no antenna, which would turn back).
bool convex_cell(Face_handle f) {
  const Arrangement_2::Ccb_halfedge_circulator first = f->outer_ccb();
  Arrangement_2::Ccb_halfedge_circulator h = first;
  do {
    const Point_2& a = h->source()->point();
    const Point_2& b = h->target()->point();
    const Point_2& c = h->next()->target()->point();
    const CGAL::Orientation turn = CGAL::orientation(a, b, c);
    if (turn == CGAL::RIGHT_TURN) return false;
    if (turn == CGAL::COLLINEAR &&
        !CGAL::collinear_are_strictly_ordered_along_line(a, b, c))
      return false;
  } while (++h != first);
  return true;
}

// Whether `p` lies strictly inside the triangle a, b, c (not degenerate).
bool strictly_inside_triangle(const Point_2& p, const Point_2& a,
                              const Point_2& b, const Point_2& c) {
  const CGAL::Orientation o = CGAL::orientation(a, b, c);
  return o != CGAL::COLLINEAR && CGAL::orientation(a, b, p) == o &&
         CGAL::orientation(b, c, p) == o && CGAL::orientation(c, a, p) == o;
}

// Whether the segment pq crosses the line through a and b strictly between
// them, with a and b strictly on its two sides.
bool crosses_between(const Point_2& p, const Point_2& q, const Point_2& a,
                     const Point_2& b) {
  const CGAL::Orientation oa = CGAL::orientation(p, q, a);
  const CGAL::Orientation ob = CGAL::orientation(p, q, b);
  return oa != CGAL::COLLINEAR && ob != CGAL::COLLINEAR && oa != ob;
}

// Whether the pieces c - m - cg of the edge ab between the cells of c and
// cg lie as Roadmap_pieces::plain asks; c and cg are on the two sides of
// the edge's line.
bool pieces_apart(const Point_2& c, const Point_2& m, const Point_2& cg,
                  const Point_2& a, const Point_2& b) {
  const CGAL::Orientation side = CGAL::orientation(a, b, m);
  if (side == CGAL::COLLINEAR)
    return CGAL::collinear_are_strictly_ordered_along_line(a, m, b);
  // m inside the cell of c, or inside that of cg.
  const bool by_c = side == CGAL::orientation(a, b, c);
  const Point_2& near = by_c ? c : cg;
  const Point_2& far = by_c ? cg : c;
  return strictly_inside_triangle(m, near, a, b) && crosses_between(far, m, a, b);
}

}  // namespace

Roadmap_pieces collect_roadmap_pieces(Arrangement_2& arr,
                                      const std::vector<Face_handle>& s_faces,
                                      const std::vector<Face_handle>& t_faces,
                                      const Point_2& s, const Point_2& t) {
  Roadmap_pieces result;
  result.source_points.resize(s_faces.size());
  result.target_points.resize(t_faces.size());
  Cell_points cell_points(arr);
  Cell_sides cell_sides;
  std::vector<bool> visited(arr.number_of_faces(), false);

  for (Arrangement_2::Face_iterator f = arr.faces_begin();
       f != arr.faces_end(); ++f) {
    if (!is_free(f)) continue;
    const Point_2 c = cell_points.of(f);
    visited[cell_points.index_of(f)] = true;

    add_end(f, c, s_faces, result.source_points, result.walk_ends);
    add_end(f, c, t_faces, result.target_points, result.walk_ends);
    if (result.plain && !convex_cell(f)) result.plain = false;

    const Arrangement_2::Ccb_halfedge_circulator first = f->outer_ccb();
    Arrangement_2::Ccb_halfedge_circulator h = first;
    do {
      const Face_handle g = h->twin()->face();
      if (!visited[cell_points.index_of(g)] && is_free(g)) {
        const Point_2& cg = cell_points.of(g);
        const Point_2 m = shared_edge_point(
            h->twin(), piece_ends(g, cg, s_faces, t_faces, s, t),
            piece_ends(f, c, s_faces, t_faces, s, t), cell_sides);
        add_piece(c, m, result.pieces);
        add_piece(m, cg, result.pieces);
        const Point_2& a = h->source()->point();
        const Point_2& b = h->target()->point();
        if (result.plain && (a.x() != b.x() || !pieces_apart(c, m, cg, a, b)))
          result.plain = false;
      }
    } while (++h != first);
  }
  return result;
}

void build_roadmap(const Roadmap_pieces& pieces, Roadmap& roadmap) {
  roadmap.graph.clear();
  for (const Point_2& p : pieces.walk_ends) CGAL::insert_point(roadmap.graph, p);
  CGAL::insert(roadmap.graph, pieces.pieces.begin(), pieces.pieces.end());
  // The vertices at those points, which the insertion kept.
  roadmap.sources.clear();
  roadmap.targets.clear();
  for (const Point_2& p : pieces.source_points)
    roadmap.sources.push_back(CGAL::insert_point(roadmap.graph, p));
  for (const Point_2& p : pieces.target_points)
    roadmap.targets.push_back(CGAL::insert_point(roadmap.graph, p));
}

// Convex pieces by a constrained Delaunay triangulation whose triangles are
// merged where a diagonal can go (Hertel and Mehlhorn).

#include "planner/convex_partition.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <cstddef>
#include <deque>
#include <numeric>

namespace {

// A face's number among the region's triangles, and how many boundary edges
// separate it from the unbounded face (-1 until known).
struct Face_info {
  int crossings = -1;
  std::size_t index = 0;
};

typedef CGAL::Triangulation_vertex_base_2<Kernel> Vertex_base;
typedef CGAL::Triangulation_face_base_with_info_2<Face_info, Kernel>
    Info_face_base;
typedef CGAL::Constrained_triangulation_face_base_2<Kernel, Info_face_base>
    Face_base;
typedef CGAL::Triangulation_data_structure_2<Vertex_base, Face_base> Tds;
// Exact constructions let outlines that cross or touch each other anywhere
// be inserted: a crossing becomes a vertex.
typedef CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds,
                                                   CGAL::Exact_intersections_tag>
    Cdt;
typedef Cdt::Face_handle Cdt_face;
typedef Cdt::Vertex_handle Cdt_vertex;

// Inserts every boundary vertex in spatial order (so that the expected cost
// is O(n log n) whatever the outlines' order), then every boundary edge as a
// constraint.
void insert_boundaries(const std::vector<const Polygon_2*>& boundaries,
                       Cdt& cdt) {
  std::vector<Point_2> points;
  for (const Polygon_2* boundary : boundaries)
    points.insert(points.end(), boundary->vertices_begin(),
                  boundary->vertices_end());
  std::vector<std::size_t> order(points.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  typedef CGAL::Spatial_sort_traits_adapter_2<
      Kernel, CGAL::Pointer_property_map<Point_2>::type>
      Sort_traits;
  CGAL::spatial_sort(order.begin(), order.end(),
                     Sort_traits(CGAL::make_property_map(points)));
  std::vector<Cdt_vertex> handles(points.size());
  Cdt_face hint;
  for (std::size_t i : order) {
    handles[i] = cdt.insert(points[i], hint);
    hint = handles[i]->face();
  }
  std::size_t first = 0;
  for (const Polygon_2* boundary : boundaries) {
    const std::size_t n = boundary->size();
    for (std::size_t i = 0; i < n; ++i) {
      const Cdt_vertex a = handles[first + i];
      const Cdt_vertex b = handles[first + (i + 1) % n];
      if (a != b) cdt.insert_constraint(a, b);
    }
    first += n;
  }
}

// Counts for every face the boundary edges between it and the unbounded
// face: breadth first from the infinite faces, one more across each
// constrained edge.
void count_crossings(Cdt& cdt) {
  std::deque<Cdt_face> next_level(1, cdt.infinite_face());
  for (int level = 0; !next_level.empty(); ++level) {
    std::deque<Cdt_face> queue;
    queue.swap(next_level);
    while (!queue.empty()) {
      const Cdt_face f = queue.front();
      queue.pop_front();
      if (f->info().crossings != -1) continue;
      f->info().crossings = level;
      for (int i = 0; i < 3; ++i) {
        const Cdt_face g = f->neighbor(i);
        if (g->info().crossings != -1) continue;
        if (cdt.is_constrained(Cdt::Edge(f, i)))
          next_level.push_back(g);
        else
          queue.push_back(g);
      }
    }
  }
}

// The region's triangles as a set of boundary cycles of half-edges, half-edge
// 3k + i being the edge of triangle k opposite its vertex i, directed
// counter-clockwise. Removing a diagonal splices the cycles of its two sides
// into one.
class Piece_cycles {
public:
  explicit Piece_cycles(const std::vector<Cdt_face>& triangles)
      : triangles(triangles),
        next(3 * triangles.size()),
        prev(3 * triangles.size()),
        removed(3 * triangles.size(), false),
        set(triangles.size()) {
    for (std::size_t h = 0; h < next.size(); ++h) {
      const std::size_t base = h - h % 3;
      next[h] = base + Cdt::ccw(int(h % 3));
      prev[h] = base + Cdt::cw(int(h % 3));
    }
    std::iota(set.begin(), set.end(), std::size_t(0));
  }

  const Point_2& source(std::size_t h) const {
    return triangles[h / 3]->vertex(Cdt::ccw(int(h % 3)))->point();
  }
  const Point_2& target(std::size_t h) const {
    return triangles[h / 3]->vertex(Cdt::cw(int(h % 3)))->point();
  }

  // Removes the diagonal h (from a to b) and its twin t (from b to a) when
  // the piece they join stays convex at a and at b.
  void merge_if_convex(std::size_t h, std::size_t t) {
    if (removed[h] || find(h / 3) == find(t / 3)) return;
    const Point_2& a = source(h);
    const Point_2& b = target(h);
    if (CGAL::orientation(source(prev[h]), a, target(next[t])) ==
            CGAL::RIGHT_TURN ||
        CGAL::orientation(source(prev[t]), b, target(next[h])) ==
            CGAL::RIGHT_TURN)
      return;
    next[prev[h]] = next[t];
    prev[next[t]] = prev[h];
    next[prev[t]] = next[h];
    prev[next[h]] = prev[t];
    removed[h] = removed[t] = true;
    set[find(h / 3)] = find(t / 3);
  }

  // Each remaining cycle as a polygon.
  std::vector<Polygon_2> pieces() const {
    std::vector<bool> seen(next.size(), false);
    std::vector<Polygon_2> result;
    for (std::size_t start = 0; start < next.size(); ++start) {
      if (removed[start] || seen[start]) continue;
      Polygon_2 piece;
      std::size_t h = start;
      do {
        seen[h] = true;
        piece.push_back(source(h));
        h = next[h];
      } while (h != start);
      result.push_back(piece);
    }
    return result;
  }

private:
  std::size_t find(std::size_t k) {
    while (set[k] != k) k = set[k] = set[set[k]];
    return k;
  }

  const std::vector<Cdt_face>& triangles;
  std::vector<std::size_t> next, prev;
  std::vector<bool> removed;
  std::vector<std::size_t> set;  // triangles joined into one piece
};

}  // namespace

std::vector<Polygon_2> convex_partition(
    const std::vector<const Polygon_2*>& boundaries) {
  Cdt cdt;
  insert_boundaries(boundaries, cdt);
  if (cdt.dimension() < 2) return {};
  count_crossings(cdt);

  std::vector<Cdt_face> triangles;
  for (Cdt_face f : cdt.finite_face_handles())
    if (f->info().crossings % 2 == 1) {
      f->info().index = triangles.size();
      triangles.push_back(f);
    }
  Piece_cycles cycles(triangles);
  for (std::size_t k = 0; k < triangles.size(); ++k) {
    const Cdt_face f = triangles[k];
    for (int i = 0; i < 3; ++i) {
      const Cdt_face g = f->neighbor(i);
      if (cdt.is_constrained(Cdt::Edge(f, i)) || cdt.is_infinite(g) ||
          g->info().crossings % 2 == 0 || g->info().index < k)
        continue;
      cycles.merge_if_convex(3 * k + i,
                             3 * g->info().index + cdt.mirror_index(f, i));
    }
  }
  return cycles.pieces();
}

std::vector<Polygon_2> convex_partition(const Polygon_2& outline) {
  return convex_partition(std::vector<const Polygon_2*>(1, &outline));
}

std::vector<Polygon_2> convex_partition(const Polygon_with_holes_2& region) {
  std::vector<const Polygon_2*> boundaries(1, &region.outer_boundary());
  for (auto hole = region.holes_begin(); hole != region.holes_end(); ++hole)
    boundaries.push_back(&*hole);
  return convex_partition(boundaries);
}

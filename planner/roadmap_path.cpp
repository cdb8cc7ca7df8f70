// The roadmap of the free cells of a decomposed arrangement (cell centroids
// joined through the midpoints of the edges that two free cells share), its
// shortest path by Dijkstra's algorithm, and the path from s to t along it.

#include "planner/roadmap_path.h"

#include "planner/face_location.h"
#include "planner/free_cells.h"
#include "planner/roadmap_points.h"

#include <CGAL/Arr_face_index_map.h>
#include <CGAL/Arr_vertex_index_map.h>
#include <CGAL/boost/graph/graph_traits_Arrangement_2.h>

#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

namespace {

// The roadmap's pieces, and the vertices at the centroids of the cells that
// hold s and of those that hold t, in the order of those cells.
struct Roadmap_pieces {
  std::list<Arr_segment_2> pieces;
  std::vector<Vertex_handle> sources;
  std::vector<Vertex_handle> targets;
};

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
class Centroids {
public:
  explicit Centroids(Arrangement_2& arr)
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

// Puts the centroid `c` of `f` into the roadmap for each of `faces` that is
// `f`.
void insert_end(Face_handle f, const Point_2& c,
                const std::vector<Face_handle>& faces,
                std::vector<Vertex_handle>& vertices, Arrangement_2& roadmap) {
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (faces[i] == f) vertices[i] = CGAL::insert_point(roadmap, c);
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

// Walks the free faces once: puts the centroids of the faces of s and t into
// the roadmap as isolated vertices, and collects for every edge shared by
// two free faces the pieces centroid-midpoint-centroid, once per edge. The
// faces of s and t are free.
Roadmap_pieces collect_pieces(Arrangement_2& arr,
                              const std::vector<Face_handle>& s_faces,
                              const std::vector<Face_handle>& t_faces,
                              const Point_2& s, const Point_2& t,
                              Arrangement_2& roadmap) {
  Roadmap_pieces result;
  result.sources.resize(s_faces.size());
  result.targets.resize(t_faces.size());
  Centroids centroids(arr);
  std::vector<bool> visited(arr.number_of_faces(), false);

  for (Arrangement_2::Face_iterator f = arr.faces_begin();
       f != arr.faces_end(); ++f) {
    if (!is_free(f)) continue;
    const Point_2 c = centroids.of(f);
    visited[centroids.index_of(f)] = true;

    insert_end(f, c, s_faces, result.sources, roadmap);
    insert_end(f, c, t_faces, result.targets, roadmap);

    const Arrangement_2::Ccb_halfedge_circulator first = f->outer_ccb();
    Arrangement_2::Ccb_halfedge_circulator h = first;
    do {
      const Face_handle g = h->twin()->face();
      if (!visited[centroids.index_of(g)] && is_free(g)) {
        const Point_2& cg = centroids.of(g);
        const Point_2 m = shared_edge_point(
            h->twin(), piece_ends(g, cg, s_faces, t_faces, s, t),
            piece_ends(f, c, s_faces, t_faces, s, t));
        add_piece(c, m, result.pieces);
        add_piece(m, cg, result.pieces);
      }
    } while (++h != first);
  }
  return result;
}

// The search's weight map: the length of a roadmap edge in doubles, from
// the double coordinates of each roadmap vertex, converted once. It gives
// exactly what Edge_length gives.
class Cached_edge_length {
public:
  typedef Halfedge_handle key_type;
  typedef double value_type;
  typedef double reference;
  typedef boost::readable_property_map_tag category;

  Cached_edge_length(const CGAL::Arr_vertex_index_map<Arrangement_2>& index,
                     Arrangement_2& roadmap)
      : index(&index),
        coordinates(std::make_shared<std::vector<double>>(
            2 * roadmap.number_of_vertices())) {
    for (auto v = roadmap.vertices_begin(); v != roadmap.vertices_end(); ++v) {
      const std::size_t i = index[v];
      (*coordinates)[2 * i] = CGAL::to_double(v->point().x());
      (*coordinates)[2 * i + 1] = CGAL::to_double(v->point().y());
    }
  }

  double operator()(Halfedge_handle e) const {
    const std::size_t s = 2 * (*index)[e->source()];
    const std::size_t t = 2 * (*index)[e->target()];
    const std::vector<double>& c = *coordinates;
    const double x1 = c[s], y1 = c[s + 1], x2 = c[t], y2 = c[t + 1];
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  }

private:
  const CGAL::Arr_vertex_index_map<Arrangement_2>* index;
  std::shared_ptr<std::vector<double>> coordinates;
};

double get(const Cached_edge_length& length, Halfedge_handle e) {
  return length(e);
}

// The roadmap's vertex index map as the search reads it. The graph library
// copies its property maps freely, and a copy of CGAL's index map indexes
// the whole arrangement anew; this one only points to it.
class Vertex_index_ref {
public:
  typedef Vertex_handle key_type;
  typedef unsigned int value_type;
  typedef unsigned int reference;
  typedef boost::readable_property_map_tag category;

  explicit Vertex_index_ref(
      const CGAL::Arr_vertex_index_map<Arrangement_2>& index)
      : index(&index) {}
  unsigned int operator[](Vertex_handle v) const { return (*index)[v]; }

private:
  const CGAL::Arr_vertex_index_map<Arrangement_2>* index;
};

unsigned int get(const Vertex_index_ref& index, Vertex_handle v) {
  return index[v];
}

// s, the points of the roadmap vertices strictly between `source` and
// `target`, then t, from the predecessors of a search from `source` that
// reached `target`.
template <class Predecessors>
std::vector<Point_2> path_from_predecessors(Vertex_handle source,
                                            Vertex_handle target,
                                            Predecessors predecessor,
                                            const Point_2& s,
                                            const Point_2& t) {
  std::vector<Point_2> path{t};
  for (Vertex_handle u = get(predecessor, target); u != source;
       u = get(predecessor, u))
    path.push_back(u->point());
  path.push_back(s);
  std::reverse(path.begin(), path.end());
  return path;
}

// The shortest roadmap path from a cell of s to a cell of t, searched from
// each cell of s in turn (the first of equally short ones kept): s, t when
// one cell holds both, the single point s when no cell of t is reached.
std::vector<Point_2> search_roadmap(Arrangement_2& arr,
                                    const std::vector<Face_handle>& s_faces,
                                    const std::vector<Face_handle>& t_faces,
                                    const Point_2& s, const Point_2& t) {
  Arrangement_2 roadmap;
  const Roadmap_pieces pieces = collect_pieces(arr, s_faces, t_faces, s, t, roadmap);
  CGAL::insert(roadmap, pieces.pieces.begin(), pieces.pieces.end());
  for (const Vertex_handle& source : pieces.sources)
    for (const Vertex_handle& target : pieces.targets)
      if (source == target) return {s, t};

  const CGAL::Arr_vertex_index_map<Arrangement_2> index_map(roadmap);
  const Vertex_index_ref vertex_index(index_map);
  std::vector<double> distances(roadmap.number_of_vertices());
  std::vector<Vertex_handle> predecessors(roadmap.number_of_vertices());
  const auto distance_map =
      boost::make_iterator_property_map(distances.begin(), vertex_index);
  const auto predecessor_map =
      boost::make_iterator_property_map(predecessors.begin(), vertex_index);

  std::vector<Point_2> best{s};
  double best_distance = 0;
  for (const Vertex_handle& source : pieces.sources) {
    // A source cell without free neighbours leaves its roadmap vertex
    // isolated; nothing is reachable from it. (The graph view hands the
    // search uninitialised edge iterators for an isolated vertex.)
    if (source->is_isolated()) continue;
    boost::dijkstra_shortest_paths(roadmap, source,
                                   boost::vertex_index_map(vertex_index)
                                       .weight_map(Cached_edge_length(
                                           index_map, roadmap))
                                       .distance_map(distance_map)
                                       .predecessor_map(predecessor_map));
    for (const Vertex_handle& target : pieces.targets) {
      if (get(predecessor_map, target) == target) continue;  // not reached
      const double distance = get(distance_map, target);
      if (best.size() > 1 && !(distance < best_distance)) continue;
      best = path_from_predecessors(source, target, predecessor_map, s, t);
      best_distance = distance;
    }
  }
  return best;
}

// The free cells of `cells` that hold `p`, the one that the location picks
// first.
std::vector<Face_handle> cells_holding(const Arrangement_2& arr,
                                       const Point_2& p,
                                       const Free_cells& cells) {
  std::vector<Face_handle> result;
  for (const Face_const_handle& f : faces_holding(arr, p))
    if (cells.holds(f))
      result.push_back(non_const_face(f));
  return result;
}

}  // namespace

std::vector<Point_2> find_path(Arrangement_2& arr,
                                                       const Point_2& s,
                                                       const Point_2& t,
                                                       std::ostream& messages,
                                                       const Free_cells& cells) {
  const std::vector<Face_handle> s_cells = cells_holding(arr, s, cells);
  const std::vector<Face_handle> t_cells = cells_holding(arr, t, cells);
  if (s_cells.empty() || t_cells.empty()) {
    messages << "Source or target are not in free space!" << std::endl;
    return {};
  }
  // The path between the cells that the location picks, where one reaches
  // the other.
  const std::vector<Point_2> path =
      search_roadmap(arr, {s_cells.front()}, {t_cells.front()}, s, t);
  if (path.size() > 1 || (s_cells.size() == 1 && t_cells.size() == 1))
    return path;
  // On an edge or vertex s or t lies in every cell around it, and a move
  // from it straight into any of them is clear (each cell is convex): the
  // search joins any cell of s to any cell of t. Parts of the free space
  // that touch only at s or t are joined so.
  return search_roadmap(arr, s_cells, t_cells, s, t);
}

double Edge_length::operator()(Halfedge_handle e) const {
  const double x1 = CGAL::to_double(e->source()->point().x());
  const double y1 = CGAL::to_double(e->source()->point().y());
  const double x2 = CGAL::to_double(e->target()->point().x());
  const double y2 = CGAL::to_double(e->target()->point().y());
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double get(Edge_length length, Halfedge_handle e) { return length(e); }

// The roadmap of the free cells of a decomposed arrangement (cell centroids
// joined through the midpoints of the edges that two free cells share), its
// shortest path by Dijkstra's algorithm, and the path from s to t along it.

#include "planner/path_planner_algorithm.h"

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

bool is_free(Face_const_handle f) {
  return !f->is_unbounded() && !f->contained();
}

// The roadmap's pieces with their two ends, and the vertices at the
// centroids of the cells of s and t.
struct Roadmap_pieces {
  std::list<Arr_segment_2> pieces;
  Vertex_handle source;
  Vertex_handle target;
  bool source_found = false;
  bool target_found = false;
};

// A piece joins two distinct points. In a cell of zero width the double
// centroid can coincide with a midpoint: the two are then one roadmap
// vertex already, and the piece between them is left out.
void add_piece(const Point_2& from, const Point_2& to,
               std::list<Arr_segment_2>& pieces) {
  if (from != to) pieces.push_back(Arr_segment_2(from, to));
}

// Face centroids, each computed once: a face is needed once as the walked
// face and once more for each edge it shares with a free face walked before.
class Centroids {
public:
  explicit Centroids(Arrangement_2& arr)
      : index(arr), points(arr.number_of_faces()),
        known(arr.number_of_faces(), false) {}

  std::size_t index_of(Face_handle f) const { return index[f]; }

  const Point_2& of(Face_handle f) {
    const std::size_t i = index[f];
    if (!known[i]) {
      points[i] = Path_planner_algorithm::face_centroid(*f);
      known[i] = true;
    }
    return points[i];
  }

private:
  const CGAL::Arr_face_index_map<Arrangement_2> index;
  std::vector<Point_2> points;
  std::vector<bool> known;
};

// Walks the free faces once: puts the centroids of the faces of s and t into
// the roadmap as isolated vertices, and collects for every edge shared by
// two free faces the pieces centroid-midpoint-centroid, once per edge.
Roadmap_pieces collect_pieces(Arrangement_2& arr, Face_handle s_face,
                              Face_handle t_face, Arrangement_2& roadmap) {
  Roadmap_pieces result;
  Centroids centroids(arr);
  std::vector<bool> visited(arr.number_of_faces(), false);

  for (Arrangement_2::Face_iterator f = arr.faces_begin();
       f != arr.faces_end(); ++f) {
    if (!is_free(f)) continue;
    const Point_2 c = centroids.of(f);
    visited[centroids.index_of(f)] = true;

    if (f == s_face) {
      result.source = CGAL::insert_point(roadmap, c);
      result.source_found = true;
    }
    if (f == t_face) {
      result.target = CGAL::insert_point(roadmap, c);
      result.target_found = true;
    }

    const Arrangement_2::Ccb_halfedge_circulator first = f->outer_ccb();
    Arrangement_2::Ccb_halfedge_circulator h = first;
    do {
      const Face_handle g = h->twin()->face();
      if (!visited[centroids.index_of(g)] && is_free(g)) {
        const Point_2& cg = centroids.of(g);
        const Point_2 m = Path_planner_algorithm::edge_midpoint(*h->twin());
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

// s, the points of the roadmap vertices strictly between the source and the
// target vertex, then t; the single point s when t was not reached.
template <class Predecessors>
std::vector<Point_2> path_from_predecessors(const Roadmap_pieces& roadmap,
                                            Predecessors predecessor,
                                            const Point_2& s,
                                            const Point_2& t) {
  if (roadmap.source == roadmap.target) return {s, t};
  if (get(predecessor, roadmap.target) == roadmap.target) return {s};

  std::vector<Point_2> path{t};
  for (Vertex_handle u = get(predecessor, roadmap.target);
       u != roadmap.source; u = get(predecessor, u))
    path.push_back(u->point());
  path.push_back(s);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

std::vector<Point_2> Path_planner_algorithm::find_path(Arrangement_2& arr,
                                                       const Point_2& s,
                                                       const Point_2& t,
                                                       std::ostream& messages) {
  const Face_handle s_face = non_const_face(locate_free_face(arr, s));
  const Face_handle t_face = non_const_face(locate_free_face(arr, t));

  Arrangement_2 roadmap;
  const Roadmap_pieces pieces = collect_pieces(arr, s_face, t_face, roadmap);
  if (!pieces.source_found || !pieces.target_found) {
    messages << "Source or target are not in free space!" << std::endl;
    return {};
  }
  CGAL::insert(roadmap, pieces.pieces.begin(), pieces.pieces.end());
  if (pieces.source == pieces.target) return {s, t};
  // A source cell without free neighbours leaves its roadmap vertex
  // isolated; nothing is reachable from it. (The graph view hands the search
  // uninitialised edge iterators for an isolated vertex.)
  if (pieces.source->is_isolated()) return {s};

  const CGAL::Arr_vertex_index_map<Arrangement_2> index_map(roadmap);
  const Vertex_index_ref vertex_index(index_map);
  std::vector<double> distances(roadmap.number_of_vertices());
  std::vector<Vertex_handle> predecessors(roadmap.number_of_vertices());
  const auto distance_map =
      boost::make_iterator_property_map(distances.begin(), vertex_index);
  const auto predecessor_map =
      boost::make_iterator_property_map(predecessors.begin(), vertex_index);
  boost::dijkstra_shortest_paths(roadmap, pieces.source,
                                 boost::vertex_index_map(vertex_index)
                                     .weight_map(Cached_edge_length(
                                         index_map, roadmap))
                                     .distance_map(distance_map)
                                     .predecessor_map(predecessor_map));

  return path_from_predecessors(pieces, predecessor_map, s, t);
}

double Edge_length::operator()(Halfedge_handle e) const {
  const double x1 = CGAL::to_double(e->source()->point().x());
  const double y1 = CGAL::to_double(e->source()->point().y());
  const double x2 = CGAL::to_double(e->target()->point().x());
  const double y2 = CGAL::to_double(e->target()->point().y());
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double get(Edge_length length, Halfedge_handle e) { return length(e); }

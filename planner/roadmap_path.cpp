// The shortest path along the roadmap of the free cells of a decomposed
// arrangement (roadmap_graph.h) by Dijkstra's algorithm, and the path from
// s to t along it.

#include "planner/roadmap_path.h"

#include "planner/face_location.h"
#include "planner/free_cells.h"
#include "planner/plain_roadmap.h"
#include "planner/roadmap_graph.h"

#include <CGAL/Arr_face_index_map.h>
#include <CGAL/Arr_vertex_index_map.h>
#include <CGAL/boost/graph/graph_traits_Arrangement_2.h>

#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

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

// The shortest path on the roadmap of the given cells of s and t: over the
// plain graph of its pieces where they are plain, else over their
// arrangement.
std::vector<Point_2> search_cells(Arrangement_2& arr,
                                  const std::vector<Face_handle>& s_faces,
                                  const std::vector<Face_handle>& t_faces,
                                  const Point_2& s, const Point_2& t) {
  const Roadmap_pieces pieces =
      collect_roadmap_pieces(arr, s_faces, t_faces, s, t);
  if (pieces.plain) {
    Plain_roadmap roadmap;
    build_plain_roadmap(pieces, roadmap);
    return search_plain_roadmap(roadmap, s, t);
  }
  Roadmap roadmap;
  build_roadmap(pieces, roadmap);
  return search_roadmap(roadmap, s, t);
}

}  // namespace

std::vector<Point_2> search_roadmap(Roadmap& roadmap, const Point_2& s,
                                    const Point_2& t) {
  for (const Vertex_handle& source : roadmap.sources)
    for (const Vertex_handle& target : roadmap.targets)
      if (source == target) return {s, t};

  const CGAL::Arr_vertex_index_map<Arrangement_2> index_map(roadmap.graph);
  const Vertex_index_ref vertex_index(index_map);
  std::vector<double> distances(roadmap.graph.number_of_vertices());
  std::vector<Vertex_handle> predecessors(roadmap.graph.number_of_vertices());
  const auto distance_map =
      boost::make_iterator_property_map(distances.begin(), vertex_index);
  const auto predecessor_map =
      boost::make_iterator_property_map(predecessors.begin(), vertex_index);

  std::vector<Point_2> best{s};
  double best_distance = 0;
  for (const Vertex_handle& source : roadmap.sources) {
    // A source cell without free neighbours leaves its roadmap vertex
    // isolated; nothing is reachable from it. (The graph view hands the
    // search uninitialised edge iterators for an isolated vertex.)
    if (source->is_isolated()) continue;
    boost::dijkstra_shortest_paths(roadmap.graph, source,
                                   boost::vertex_index_map(vertex_index)
                                       .weight_map(Cached_edge_length(
                                           index_map, roadmap.graph))
                                       .distance_map(distance_map)
                                       .predecessor_map(predecessor_map));
    for (const Vertex_handle& target : roadmap.targets) {
      if (get(predecessor_map, target) == target) continue;  // not reached
      const double distance = get(distance_map, target);
      if (best.size() > 1 && !(distance < best_distance)) continue;
      best = path_from_predecessors(source, target, predecessor_map, s, t);
      best_distance = distance;
    }
  }
  return best;
}

std::vector<Point_2> find_path(Arrangement_2& arr, const Point_2& s,
                               const Point_2& t, std::ostream& messages,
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
      search_cells(arr, {s_cells.front()}, {t_cells.front()}, s, t);
  if (path.size() > 1 || (s_cells.size() == 1 && t_cells.size() == 1))
    return path;
  // On an edge or vertex s or t lies in every cell around it, and a move
  // from it straight into any of them is clear (each cell is convex): the
  // search joins any cell of s to any cell of t. Parts of the free space
  // that touch only at s or t are joined so.
  return search_cells(arr, s_cells, t_cells, s, t);
}

double Edge_length::operator()(Halfedge_handle e) const {
  const double x1 = CGAL::to_double(e->source()->point().x());
  const double y1 = CGAL::to_double(e->source()->point().y());
  const double x2 = CGAL::to_double(e->target()->point().x());
  const double y2 = CGAL::to_double(e->target()->point().y());
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double get(Edge_length length, Halfedge_handle e) { return length(e); }

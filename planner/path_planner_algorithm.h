#ifndef GLIDE_PLANNER_PATH_PLANNER_ALGORITHM_H
#define GLIDE_PLANNER_PATH_PLANNER_ALGORITHM_H

// The planning core: the planner object that Sologlide runs, the operations
// of its steps (which use no object state, so that Duoglide calls them on
// values of its own), and the roadmap's weight map. Each is defined in the
// file of its step: the object's run in path_planner_algorithm.cpp, the
// decomposition in vertical_decomposition.cpp, the face location, midpoints
// and centroids in face_location.cpp, the path search and the weight map in
// roadmap_path.cpp, the free regions in room_walls.cpp.

#include "planner/free_cells.h"
#include "planner/problem_info.h"
#include "planner/problem_input.h"
#include "planner/types.h"

#include <boost/optional.hpp>
#include <boost/property_map/property_map.hpp>
#include <boost/variant.hpp>

#include <iostream>
#include <set>
#include <vector>

// What the vertical ray from a vertex meets first, as CGAL::decompose
// reports it: a vertex, the interior of an edge (its right-to-left halfedge),
// the unbounded face, or nothing (a vertical edge joins the two vertices).
typedef boost::variant<Vertex_const_handle, Halfedge_const_handle,
                       Face_const_handle>
    Decomposition_object;
typedef boost::optional<Decomposition_object> Decomposition_feature;

class Path_planner_algorithm {
public:
  explicit Path_planner_algorithm(const Problem_input* input);
  virtual ~Path_planner_algorithm();

  // Plans the problem: the result with the reflected robot, the free regions,
  // the configuration-space obstacles and the path, or the no-path record
  // (null problem pointer) after "There is no path from source to target" on
  // standard output.
  Problem_info run();

  // Vertical walls up and down from every vertex to the nearest edge or
  // vertex. Every wall's two halfedges go into `walls`, which is emptied
  // first.
  static void add_vertical_decomposition(Arrangement_2& arr,
                                         std::set<Halfedge_handle>& walls);
  // One wall from `v` to `feature`; the null handle when none is added.
  // The plain form that the planner's faster insert_walls is checked against.
  static Halfedge_handle add_vertical_segment(Arrangement_2& arr,
                                              Vertex_handle v,
                                              const Decomposition_feature& feature);

  // The face that holds `p`; on an edge, the free side if there is one; on a
  // vertex with incident edges, a free incident face if there is one.
  static Face_const_handle locate_free_face(const Arrangement_2& arr,
                                            const Point_2& p);
  static Face_handle non_const_face(Face_const_handle f);
  // Midpoint and vertex mean, computed in doubles and made exact again.
  static Point_2 edge_midpoint(const Arrangement_2::Halfedge& h);
  static Point_2 face_centroid(const Arrangement_2::Face& f);

  // Shortest roadmap path from s to t over the free bounded faces of a
  // decomposed arrangement: empty (after "Source or target are not in free
  // space!" on `messages`) when s or t is in none of the free cells that
  // `cells` holds, the single point s when t cannot be reached, else
  // s, ..., t. A point on an edge or vertex lies in every cell around it:
  // when the cells that the location picks for s and t are not joined, any
  // cell of s joined to any cell of t gives the path.
  static std::vector<Point_2> find_path(Arrangement_2& arr, const Point_2& s,
                                        const Point_2& t,
                                        std::ostream& messages = std::cout,
                                        const Free_cells& cells = Free_cells());

private:
  Problem_info info;
  const Problem_input* input;
};

// The weight of a roadmap edge: its Euclidean length in doubles.
// The plain form: the search weighs edges with the faster Cached_edge_length
// (roadmap_path.cpp), which gives the same lengths.
class Edge_length {
public:
  typedef Halfedge_handle key_type;
  typedef double value_type;
  typedef double reference;
  typedef boost::readable_property_map_tag category;

  double operator()(Halfedge_handle e) const;
};

double get(Edge_length length, Halfedge_handle e);

// Sweeps the reflected robot along every room edge, unites the swept walls
// and appends the holes of that union in which the robot stands inside the
// room: the free regions.
void add_room_walls(const Polygon_2& reflected_robot, const Polygon_2& room,
                    std::vector<Polygon_2>& free_regions);

#endif

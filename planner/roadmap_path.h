#ifndef GLIDE_PLANNER_ROADMAP_PATH_H
#define GLIDE_PLANNER_ROADMAP_PATH_H

// The roadmap over the free cells of a decomposed arrangement and the
// shortest path on it (defined in roadmap_path.cpp).

#include "planner/free_cells.h"
#include "planner/types.h"

#include <boost/property_map/property_map.hpp>

#include <iostream>
#include <vector>

// Shortest roadmap path from s to t over the free bounded faces of a
// decomposed arrangement: empty (after "Source or target are not in free
// space!" on `messages`) when s or t is in none of the free cells that
// `cells` holds, the single point s when t cannot be reached, else
// s, ..., t. A point on an edge or vertex lies in every cell around it:
// when the cells that the location picks for s and t are not joined, any
// cell of s joined to any cell of t gives the path.
std::vector<Point_2> find_path(Arrangement_2& arr, const Point_2& s,
                               const Point_2& t,
                               std::ostream& messages = std::cout,
                               const Free_cells& cells = Free_cells());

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

#endif

#ifndef GLIDE_PLANNER_VERTICAL_DECOMPOSITION_H
#define GLIDE_PLANNER_VERTICAL_DECOMPOSITION_H

// The vertical decomposition of a configuration-space arrangement into
// convex cells (defined in vertical_decomposition.cpp).

#include "planner/types.h"

#include <boost/optional.hpp>
#include <boost/variant.hpp>

#include <set>

// What the vertical ray from a vertex meets first, as CGAL::decompose
// reports it: a vertex, the interior of an edge (its right-to-left halfedge),
// the unbounded face, or nothing (a vertical edge joins the two vertices).
typedef boost::variant<Vertex_const_handle, Halfedge_const_handle,
                       Face_const_handle>
    Decomposition_object;
typedef boost::optional<Decomposition_object> Decomposition_feature;

// Vertical walls up and down from every vertex to the nearest edge or
// vertex. Every wall's two halfedges go into `walls`, which is emptied
// first.
void add_vertical_decomposition(Arrangement_2& arr,
                                std::set<Halfedge_handle>& walls);

// One wall from `v` to `feature`; the null handle when none is added.
// The plain form that the decomposition's faster insert_walls is checked
// against.
Halfedge_handle add_vertical_segment(Arrangement_2& arr, Vertex_handle v,
                                     const Decomposition_feature& feature);

#endif

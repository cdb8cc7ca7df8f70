#ifndef GLIDE_PLANNER_ROADMAP_POINTS_H
#define GLIDE_PLANNER_ROADMAP_POINTS_H

// The points that the roadmap is built from: one strictly inside each free
// cell, one strictly inside each edge that two free cells share, so that
// every piece of the roadmap runs inside the two cells it joins.
//
// Each is first computed in doubles (face_centroid and edge_midpoint,
// double_means.h): short numbers, and in Duoglide's path text exactly the
// point planned. Rounding can put that point outside its cell, or a
// midpoint off its edge and beyond the cells it joins, where a cell is only
// a few doubles wide; then another double is looked for near the exact
// point, and failing that the exact point is taken (the exact vertex mean,
// the exact midpoint).

#include "planner/types.h"

class Cell_sides;

#include <vector>

// A point strictly inside `f`, a convex bounded cell of non-zero area.
Point_2 cell_point(Face_const_handle f);

// The point through which the roadmap joins the cells on the two sides of
// the edge of `h`: its pieces run to it from `from_face` (points in the
// closed face of h: the cell's point, and s or t where the cell holds them)
// and from `from_twin_face` (the same for the face of h's twin). It lies on
// the edge strictly between its ends; or, the double midpoint, strictly
// inside one of the cells where each piece from the other cell crosses the
// edge on its way there, so that every piece runs inside the two cells.
Point_2 shared_edge_point(Halfedge_const_handle h,
                          const std::vector<Point_2>& from_face,
                          const std::vector<Point_2>& from_twin_face);

// The same point, with the cells beside the edge tested through `cells`:
// for all edges of a cell of many vertices, at the cost of its sides
// instead of its whole boundary for each edge.
Point_2 shared_edge_point(Halfedge_const_handle h,
                          const std::vector<Point_2>& from_face,
                          const std::vector<Point_2>& from_twin_face,
                          Cell_sides& cells);

#endif

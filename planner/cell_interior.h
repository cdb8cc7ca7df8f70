#ifndef GLIDE_PLANNER_CELL_INTERIOR_H
#define GLIDE_PLANNER_CELL_INTERIOR_H

#include "planner/types.h"

// Whether `p` lies strictly left of every halfedge of the outer boundary of
// `f`, a bounded face without holes: then it lies strictly inside `f`, and
// for a convex cell of the decomposition that is all of its inside. False
// for an unbounded face or a face with holes.
bool strictly_inside_cell(const Point_2& p, Face_const_handle f);

// The exact mean of the outer-boundary vertices of `f`, a bounded face; a
// vertex counts once for each time the boundary passes it. For a convex face
// of non-zero area it lies strictly inside.
Point_2 exact_vertex_mean(Face_const_handle f);

#endif

#ifndef GLIDE_PLANNER_CELL_INTERIOR_H
#define GLIDE_PLANNER_CELL_INTERIOR_H

#include "planner/types.h"

// Whether `p` lies strictly left of every halfedge of the outer boundary of
// `f`, a bounded face without holes: then it lies strictly inside `f`, and
// for a convex cell of the decomposition that is all of its inside. False
// for an unbounded face or a face with holes.
bool strictly_inside_cell(const Point_2& p, Face_const_handle f);

// Whether `p` lies in the closed convex cell `f` (inside or on its
// boundary): not strictly right of any halfedge of its outer boundary.
// False for an unbounded face.
bool in_closed_cell(const Point_2& p, Face_const_handle f);

// The least and greatest x of the outer-boundary vertices of `f`, a bounded
// face.
void cell_x_range(Face_const_handle f, Number_type& left, Number_type& right);

// The lowest and highest y of the closed convex cell `f` on the vertical
// line at x, which lies within the cell's x-range (at its ends, a vertical
// side counts with both of its ends).
void vertical_extent(Face_const_handle f, const Number_type& x,
                     Number_type& low, Number_type& high);

// The exact mean of the outer-boundary vertices of `f`, a bounded face; a
// vertex counts once for each time the boundary passes it. For a convex face
// of non-zero area it lies strictly inside.
Point_2 exact_vertex_mean(Face_const_handle f);

#endif

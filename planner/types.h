#ifndef GLIDE_PLANNER_TYPES_H
#define GLIDE_PLANNER_TYPES_H

// Every geometric type of the planning core. All of them use the exact
// kernel over GMP rationals (kernel.h); the polygon set's own arrangement is
// the configuration-space arrangement, whose faces carry the flag
// `contained` (inside the union of the configuration-space obstacles).

#include "planner/kernel.h"

#include <CGAL/Polygon_set_2.h>

typedef CGAL::Polygon_set_2<Kernel> Polygon_set_2;
typedef Polygon_set_2::Arrangement_2 Arrangement_2;
typedef Arrangement_2::Traits_2 Arr_traits_2;
typedef Arr_traits_2::X_monotone_curve_2 Arr_segment_2;

typedef Arrangement_2::Vertex_handle Vertex_handle;
typedef Arrangement_2::Halfedge_handle Halfedge_handle;
typedef Arrangement_2::Face_handle Face_handle;
typedef Arrangement_2::Vertex_const_handle Vertex_const_handle;
typedef Arrangement_2::Halfedge_const_handle Halfedge_const_handle;
typedef Arrangement_2::Face_const_handle Face_const_handle;

#endif

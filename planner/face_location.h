#ifndef GLIDE_PLANNER_FACE_LOCATION_H
#define GLIDE_PLANNER_FACE_LOCATION_H

// The faces of a configuration-space arrangement that hold a point (defined
// in face_location.cpp).

#include "planner/types.h"

#include <vector>

// The face that holds `p`; on an edge, the free side if there is one; on a
// vertex with incident edges, a free incident face if there is one.
Face_const_handle locate_free_face(const Arrangement_2& arr, const Point_2& p);

// Every face that holds `p`: the face around it, both faces beside the edge
// it lies inside, or every face around the vertex it lies on. The face that
// locate_free_face gives comes first; the others follow once each.
std::vector<Face_const_handle> faces_holding(const Arrangement_2& arr,
                                             const Point_2& p);

// The same face, to be changed: for the arrangement that a const handle
// was taken from.
Face_handle non_const_face(Face_const_handle f);

#endif

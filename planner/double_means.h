#ifndef GLIDE_PLANNER_DOUBLE_MEANS_H
#define GLIDE_PLANNER_DOUBLE_MEANS_H

// The midpoint of an edge and the vertex mean of a face, computed in doubles
// and made exact again: the first choice of the roadmap's points and the
// points at which the flag repair samples its walls (defined in
// face_location.cpp).

#include "planner/types.h"

Point_2 edge_midpoint(const Arrangement_2::Halfedge& h);
// The mean of the outer-boundary vertices of `f`, a bounded face.
Point_2 face_centroid(const Arrangement_2::Face& f);

#endif

#ifndef GLIDE_PLANNER_FACE_LOCATION_H
#define GLIDE_PLANNER_FACE_LOCATION_H

// The faces of a configuration-space arrangement that hold a point. The
// location of one free face, Path_planner_algorithm::locate_free_face, is
// declared with the planner (path_planner_algorithm.h); both are defined in
// face_location.cpp.

#include "planner/types.h"

#include <vector>

// Every face that holds `p`: the face around it, both faces beside the edge
// it lies inside, or every face around the vertex it lies on. The face that
// Path_planner_algorithm::locate_free_face gives comes first; the others
// follow once each.
std::vector<Face_const_handle> faces_holding(const Arrangement_2& arr,
                                             const Point_2& p);

#endif

#ifndef GLIDE_PLANNER_BATCHED_LOCATION_H
#define GLIDE_PLANNER_BATCHED_LOCATION_H

// Many points located in an arrangement together, in one sweep over it.

#include "planner/types.h"

#include <CGAL/Arr_point_location_result.h>

#include <vector>

// The arrangement's face, halfedge or vertex that holds a point.
typedef CGAL::Arr_point_location_result<Arrangement_2>::Type Located_feature;

// The feature of `arr` that holds each of `points`, in the order of
// `points`; equal points get the same feature. One sweep over the
// arrangement and the distinct points, O((n + m) log (n + m)) for n edges
// and m points, where a walk per point would cross the arrangement m times.
std::vector<Located_feature> locate_in_order(const Arrangement_2& arr,
                                             const std::vector<Point_2>& points);

#endif

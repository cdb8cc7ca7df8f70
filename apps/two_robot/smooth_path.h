#ifndef GLIDE_APPS_TWO_ROBOT_SMOOTH_PATH_H
#define GLIDE_APPS_TWO_ROBOT_SMOOTH_PATH_H

// Duoglide's random-shortcut smoothing of a planned path.

#include "planner/kernel.h"
#include "planner/types.h"

#include <CGAL/Random.h>

#include <cstddef>
#include <vector>

namespace duoglide {

// As many tries as the path has points: each picks two path points i < j at
// random (i first) and, when the closed segment between them has no point in
// common with an edge or vertex of `undecomposed`, removes the points
// strictly between them. Two equal picked points are a loop that is cut
// without a segment test. Stops once fewer than three points remain. The
// first and last points are never removed. The test asks a box tree over
// the edges and vertices of `undecomposed`, built once for all tries.
// Returns the number of tries made.
std::size_t smooth_path(std::vector<Point_2>& path, const Arrangement_2& undecomposed,
                 CGAL::Random& random = CGAL::get_default_random());

// True when the closed segment pq crosses, touches or runs along an edge of
// `arr`, passes through a vertex or ends on an edge or vertex; false when it
// lies inside one face. p and q must differ.
bool shortcut_blocked(const Arrangement_2& arr, const Point_2& p,
                      const Point_2& q);

}  // namespace duoglide

#endif

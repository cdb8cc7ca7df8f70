#include "plan_convex.h"

#include <CGAL/Arr_walk_along_line_point_location.h>
#include <CGAL/Arrangement_2.h>

namespace duoglide {

namespace {

typedef CGAL::Arr_walk_along_line_point_location<Arrangement_2> Walk_location;

bool blocked(Arrangement_2& arr, const Walk_location& location,
             const Point_2& p, const Point_2& q) {
  return CGAL::do_intersect(arr, Arr_segment_2(p, q), location);
}

}  // namespace

bool shortcut_blocked(Arrangement_2& arr, const Point_2& p, const Point_2& q) {
  Walk_location location(arr);
  return blocked(arr, location, p, q);
}

void smooth_path(std::vector<Point_2>& path, Arrangement_2& undecomposed,
                 CGAL::Random& random) {
  Walk_location location(undecomposed);
  const std::size_t tries = path.size();
  for (std::size_t k = 0; k < tries; ++k) {
    const int m = static_cast<int>(path.size());
    if (m < 3) return;
    const int i = random.get_int(0, m - 1);
    const int j = random.get_int(i + 1, m);
    // Equal points close a loop: the robot may as well stay put, and the
    // segment type refuses a segment of zero length.
    const bool shortcut_free =
        path[i] == path[j] || !blocked(undecomposed, location, path[i], path[j]);
    if (shortcut_free) path.erase(path.begin() + i + 1, path.begin() + j);
  }
}

}  // namespace duoglide

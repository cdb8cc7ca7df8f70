// Random-shortcut smoothing and the shortcut test it relies on.
//
// A shortcut is blocked when the closed segment has a point in common with
// an edge or a vertex of the undecomposed arrangement. Walking the segment
// through that arrangement would cost, for every try, a pass over every
// hole of the face it starts in (the free face holds every obstacle as a
// hole). The test walks the vertically decomposed copy instead, whose cells
// are small: crossing the inside of a wall is free (walls lie inside faces
// of the undecomposed arrangement), while meeting any other edge or any
// vertex blocks the shortcut (every vertex of the decomposition lies on an
// edge or at a vertex of the undecomposed arrangement).

#include "apps/two_robot/smooth_path.h"

#include "planner/path_planner_algorithm.h"

#include <CGAL/Arr_landmarks_point_location.h>
#include <CGAL/Arrangement_zone_2.h>

#include <set>
#include <unordered_set>

namespace duoglide {

namespace {

typedef CGAL::Arr_landmarks_point_location<Arrangement_2> Landmarks;

// Follows a segment through the cells and stops at the first contact with
// anything but the inside of a wall.
class Shortcut_visitor {
public:
  typedef Arrangement_2::Vertex_handle Vertex_handle;
  typedef Arrangement_2::Halfedge_handle Halfedge_handle;
  typedef Arrangement_2::Face_handle Face_handle;
  typedef Arrangement_2::X_monotone_curve_2 X_monotone_curve_2;
  typedef std::pair<Halfedge_handle, bool> Result;

  explicit Shortcut_visitor(const std::unordered_set<const void*>& walls)
      : walls(&walls) {}

  void init(Arrangement_2*) { met = false; }

  Result found_subcurve(const X_monotone_curve_2&, Face_handle,
                        Vertex_handle left_v, Halfedge_handle left_he,
                        Vertex_handle right_v, Halfedge_handle right_he) {
    if (left_v != Vertex_handle() || right_v != Vertex_handle() ||
        !passable(left_he) || !passable(right_he))
      met = true;
    return Result(Halfedge_handle(), met);
  }

  Result found_overlap(const X_monotone_curve_2&, Halfedge_handle he,
                       Vertex_handle left_v, Vertex_handle right_v) {
    if (left_v != Vertex_handle() || right_v != Vertex_handle() ||
        !passable(he))
      met = true;
    return Result(Halfedge_handle(), met);
  }

  bool met_something() const { return met; }

private:
  // No halfedge, or the inside of a wall.
  bool passable(Halfedge_handle h) const {
    return h == Halfedge_handle() || walls->count(&*h) != 0;
  }

  const std::unordered_set<const void*>* walls;
  bool met = false;
};

// The shortcut test over the decomposed copy of an undecomposed
// arrangement, built once for all tries.
class Shortcut_test {
public:
  explicit Shortcut_test(const Arrangement_2& undecomposed)
      : cells(undecomposed) {
    std::set<Halfedge_handle> wall_set;
    Path_planner_algorithm::add_vertical_decomposition(cells, wall_set);
    walls.reserve(wall_set.size());
    for (const Halfedge_handle& h : wall_set) walls.insert(&*h);
    location.attach(cells);
  }

  // p and q must differ.
  bool blocked(const Point_2& p, const Point_2& q) {
    Shortcut_visitor visitor(walls);
    CGAL::Arrangement_zone_2<Arrangement_2, Shortcut_visitor> zone(cells,
                                                                   &visitor);
    zone.init(Arr_segment_2(p, q), location);
    zone.compute_zone();
    return visitor.met_something();
  }

private:
  Arrangement_2 cells;
  std::unordered_set<const void*> walls;
  Landmarks location;
};

}  // namespace

bool shortcut_blocked(Arrangement_2& arr, const Point_2& p, const Point_2& q) {
  Shortcut_test test(arr);
  return test.blocked(p, q);
}

void smooth_path(std::vector<Point_2>& path, Arrangement_2& undecomposed,
                 CGAL::Random& random) {
  if (path.size() < 3) return;
  Shortcut_test test(undecomposed);
  const std::size_t tries = path.size();
  for (std::size_t k = 0; k < tries; ++k) {
    const int m = static_cast<int>(path.size());
    if (m < 3) return;
    const int i = random.get_int(0, m - 1);
    const int j = random.get_int(i + 1, m);
    // Equal points close a loop: the robot may as well stay put, and the
    // segment type refuses a segment of zero length.
    const bool shortcut_free =
        path[i] == path[j] || !test.blocked(path[i], path[j]);
    if (shortcut_free) path.erase(path.begin() + i + 1, path.begin() + j);
  }
}

}  // namespace duoglide

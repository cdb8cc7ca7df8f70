#include "tests/support/free_space.h"

#include "planner/types.h"

#include <CGAL/Arr_naive_point_location.h>
#include <CGAL/Small_side_angle_bisector_decomposition_2.h>
#include <CGAL/minkowski_sum_2.h>

#include <boost/variant/get.hpp>

#include <cmath>
#include <set>
#include <vector>

namespace {

// The robot turned by half a turn about its reference point, counter-
// clockwise: the position p lies in A grown by it exactly when the robot
// placed at p meets A.
Polygon_2 reflected(const Polygon_2& robot) {
  Polygon_2 result;
  for (const Point_2& v : robot.container())
    result.push_back(Point_2(-v.x(), -v.y()));
  if (result.is_clockwise_oriented()) result.reverse_orientation();
  return result;
}

// The closed region outside the room, cut off by a box that leaves more
// than the robot's size all round: the box with the room as its hole.
Polygon_with_holes_2 outside_room(const Polygon_2& room,
                                  const Polygon_2& robot) {
  const CGAL::Bbox_2 room_box = room.bbox();
  const CGAL::Bbox_2 robot_box = robot.bbox();
  const double margin = (robot_box.xmax() - robot_box.xmin()) +
                        (robot_box.ymax() - robot_box.ymin()) + 1;
  const double left = std::floor(room_box.xmin() - margin);
  const double right = std::ceil(room_box.xmax() + margin);
  const double bottom = std::floor(room_box.ymin() - margin);
  const double top = std::ceil(room_box.ymax() + margin);
  Polygon_2 box;
  box.push_back(Point_2(left, bottom));
  box.push_back(Point_2(right, bottom));
  box.push_back(Point_2(right, top));
  box.push_back(Point_2(left, top));
  Polygon_2 hole = room;
  if (hole.is_counterclockwise_oriented()) hole.reverse_orientation();
  Polygon_with_holes_2 outside(box);
  outside.add_hole(hole);
  return outside;
}

// The free face that holds p, or the null handle when p lies on an edge, at a
// vertex or in a forbidden face.
Face_const_handle free_face_at(const Arrangement_2& arr, const Point_2& p) {
  CGAL::Arr_naive_point_location<Arrangement_2> location(arr);
  const auto found = location.locate(p);
  const Face_const_handle* face = boost::get<Face_const_handle>(&found);
  if (face == nullptr || (*face)->contained()) return Face_const_handle();
  return *face;
}

// Free faces that share an edge with `face` (an edge with free faces on both
// sides belongs to no forbidden area).
void free_neighbours(Face_const_handle face,
                     std::vector<Face_const_handle>& out) {
  auto walk = [&out](Arrangement_2::Ccb_halfedge_const_circulator first) {
    auto h = first;
    do {
      const Face_const_handle other = h->twin()->face();
      if (!other->contained()) out.push_back(other);
    } while (++h != first);
  };
  for (auto ccb = face->outer_ccbs_begin(); ccb != face->outer_ccbs_end(); ++ccb)
    walk(*ccb);
  for (auto ccb = face->inner_ccbs_begin(); ccb != face->inner_ccbs_end(); ++ccb)
    walk(*ccb);
}

// The closed forbidden areas. The room's outside is grown by the
// convolution of the library's default sum, the obstacles by convex pieces
// (a method of their own, unlike the planner's).
void build_forbidden_set(const Problem_input& problem,
                         Polygon_set_2& forbidden_set) {
  const Polygon_2 grower = reflected(problem.get_robot());
  std::vector<Polygon_with_holes_2> forbidden;
  if (problem.get_room().size() > 0)
    forbidden.push_back(CGAL::minkowski_sum_2(
        grower, outside_room(problem.get_room(), problem.get_robot())));
  const CGAL::Small_side_angle_bisector_decomposition_2<Kernel> pieces;
  for (const Polygon_2& obstacle : problem.get_obstacles())
    forbidden.push_back(
        CGAL::minkowski_sum_2(obstacle, grower, pieces, pieces));
  if (!forbidden.empty()) forbidden_set.join(forbidden.begin(), forbidden.end());
}

bool free_and_bounded(Face_const_handle f) {
  return !f->contained() && !f->is_unbounded();
}

// Whether `p` lies in the closure of a free bounded face.
bool in_closed_hole(const Arrangement_2& arr, const Point_2& p) {
  CGAL::Arr_naive_point_location<Arrangement_2> location(arr);
  const auto found = location.locate(p);
  if (const Face_const_handle* f = boost::get<Face_const_handle>(&found))
    return free_and_bounded(*f);
  if (const Halfedge_const_handle* h = boost::get<Halfedge_const_handle>(&found))
    return free_and_bounded((*h)->face()) ||
           free_and_bounded((*h)->twin()->face());
  const Vertex_const_handle v = boost::get<Vertex_const_handle>(found);
  if (v->is_isolated()) return free_and_bounded(v->face());
  auto h = v->incident_halfedges();
  const auto first = h;
  do {
    if (free_and_bounded(h->face())) return true;
  } while (++h != first);
  return false;
}

}  // namespace

bool enclosed_by_obstacles(const Problem_input& problem,
                           const std::vector<Point_2>& points) {
  Polygon_set_2 forbidden_set;
  build_forbidden_set(problem, forbidden_set);
  for (const Point_2& p : points)
    if (!in_closed_hole(forbidden_set.arrangement(), p)) return false;
  return true;
}

Free_space_link link_in_free_space(const Problem_input& problem,
                                   const Point_2& source,
                                   const Point_2& target) {
  Polygon_set_2 forbidden_set;
  build_forbidden_set(problem, forbidden_set);
  const Arrangement_2& arr = forbidden_set.arrangement();

  const Face_const_handle start = free_face_at(arr, source);
  if (start == Face_const_handle()) return Free_space_link::source_blocked;
  const Face_const_handle goal = free_face_at(arr, target);
  if (goal == Face_const_handle()) return Free_space_link::target_blocked;
  // Without a room the outside of all grown obstacles is not free.
  const bool room = problem.get_room().size() > 0;
  if (!room && start->is_unbounded()) return Free_space_link::source_unenclosed;
  if (!room && goal->is_unbounded()) return Free_space_link::target_unenclosed;

  std::set<Face_const_handle> seen = {start};
  std::vector<Face_const_handle> todo = {start};
  std::vector<Face_const_handle> next;
  while (!todo.empty()) {
    const Face_const_handle face = todo.back();
    todo.pop_back();
    if (face == goal) return Free_space_link::joined;
    next.clear();
    free_neighbours(face, next);
    for (const Face_const_handle& f : next)
      if (seen.insert(f).second) todo.push_back(f);
  }
  return Free_space_link::separated;
}

std::string link_name(Free_space_link link) {
  switch (link) {
    case Free_space_link::joined: return "joined";
    case Free_space_link::separated: return "separated";
    case Free_space_link::source_blocked: return "source blocked";
    case Free_space_link::target_blocked: return "target blocked";
    case Free_space_link::source_unenclosed: return "source unenclosed";
    case Free_space_link::target_unenclosed: return "target unenclosed";
  }
  return "?";
}

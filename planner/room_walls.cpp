// The free regions cut out by the room's swept walls: the reflected robot
// swept along every room edge, the union of those walls, and its holes in
// which the robot stands inside the room.

#include "planner/batched_location.h"
#include "planner/convex_partition.h"
#include "planner/polygon_interior.h"
#include "planner/room_walls.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/convex_hull_2.h>

#include <iterator>
#include <vector>

namespace {

// Convex pieces whose union is the counter-clockwise polygon: the polygon
// itself when it is convex.
std::vector<Polygon_2> convex_pieces(const Polygon_2& polygon) {
  if (polygon.is_convex()) return {polygon};
  return convex_partition(polygon);
}

// A convex piece swept along pq is the convex hull of its two placements.
Polygon_2 sweep_convex(const Polygon_2& piece, const Point_2& p,
                       const Point_2& q) {
  const Vector_2 to_p = p - CGAL::ORIGIN;
  const Vector_2 to_q = q - CGAL::ORIGIN;
  std::vector<Point_2> points;
  points.reserve(2 * piece.size());
  for (const Point_2& v : piece.container()) {
    points.push_back(v + to_p);
    points.push_back(v + to_q);
  }
  Polygon_2 hull;
  CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
  return hull;
}

// The union of the swept pieces. The pieces of a partition share edges, so
// their swept hulls overlap pairwise along chains and the union is one
// polygon with holes.
Polygon_with_holes_2 sweep_pieces(const std::vector<Polygon_2>& pieces,
                                  const Point_2& p, const Point_2& q) {
  if (pieces.size() == 1)
    return Polygon_with_holes_2(sweep_convex(pieces.front(), p, q));
  std::vector<Polygon_2> hulls;
  hulls.reserve(pieces.size());
  for (const Polygon_2& piece : pieces) hulls.push_back(sweep_convex(piece, p, q));
  Polygon_set_2 swept;
  swept.join(hulls.begin(), hulls.end());
  std::vector<Polygon_with_holes_2> parts;
  swept.polygons_with_holes(std::back_inserter(parts));
  CGAL_assertion_msg(parts.size() == 1, "a swept robot falls apart");
  return parts.front();
}

// Which of the points lie strictly inside the room. A few points are tested
// one by one against the outline; many are located together in the
// arrangement of a simple room's edges, in one sweep, where the bounded
// face is the room's inside. A room whose outline crosses itself keeps the
// one-by-one test, whose parity rule decides there.
std::vector<bool> strictly_inside_room(const std::vector<Point_2>& points,
                                       const Polygon_2& room) {
  const std::size_t few = 8;
  std::vector<bool> inside(points.size(), false);
  if (points.size() <= few || !room.is_simple()) {
    for (std::size_t i = 0; i < points.size(); ++i)
      inside[i] = CGAL::bounded_side_2(room.vertices_begin(), room.vertices_end(),
                                       points[i], Kernel()) == CGAL::ON_BOUNDED_SIDE;
    return inside;
  }
  Arrangement_2 outline;
  const std::vector<Arr_segment_2> edges(room.edges_begin(), room.edges_end());
  CGAL::insert_non_intersecting_curves(outline, edges.begin(), edges.end());
  const std::vector<Located_feature> located = locate_in_order(outline, points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Face_const_handle* f = boost::get<Face_const_handle>(&located[i]);
    inside[i] = f != nullptr && !(*f)->is_unbounded();  // not outside or on it
  }
  return inside;
}

}  // namespace

Polygon_with_holes_2 sweep_along_segment(const Polygon_2& reflected_robot,
                                         const Point_2& p, const Point_2& q) {
  return sweep_pieces(convex_pieces(reflected_robot), p, q);
}

void add_room_walls(const Polygon_2& reflected_robot, const Polygon_2& room,
                    std::vector<Polygon_2>& free_regions) {
  const std::size_t n = room.size();
  if (n == 0) return;
  // Every convex piece of the robot swept along every edge, united in one
  // aggregated operation (divide and conquer over sweeps): the walls. Their
  // union is the union of the edges' swept regions.
  const std::vector<Polygon_2> pieces = convex_pieces(reflected_robot);
  std::vector<Polygon_2> hulls;
  hulls.reserve(n * pieces.size());
  for (std::size_t i = 0; i < n; ++i)
    for (const Polygon_2& piece : pieces)
      hulls.push_back(sweep_convex(piece, room[i], room[(i + 1) % n]));
  Polygon_set_2 walls;
  walls.join(hulls.begin(), hulls.end());
  // Consecutive edges' walls share the robot placed at their common vertex,
  // so the walls are one connected polygon with holes.
  std::vector<Polygon_with_holes_2> parts;
  walls.polygons_with_holes(std::back_inserter(parts));
  CGAL_assertion_msg(parts.size() == 1, "the room's walls fall apart");

  // Within a hole of the walls the robot touches no room edge, so it lies
  // wholly inside or wholly outside the room: one vertex of the robot at one
  // interior position of the hole decides. The robot at position p is
  // p - R, R the reflected robot.
  const Vector_2 to_robot_vertex = CGAL::ORIGIN - reflected_robot.vertex(0);
  std::vector<const Polygon_2*> holes;
  std::vector<Point_2> robot_vertices;
  for (const Polygon_with_holes_2& part : parts)
    for (auto hole = part.holes_begin(); hole != part.holes_end(); ++hole) {
      holes.push_back(&*hole);
      robot_vertices.push_back(interior_point(*hole) + to_robot_vertex);
    }
  const std::vector<bool> inside = strictly_inside_room(robot_vertices, room);
  for (std::size_t i = 0; i < holes.size(); ++i)
    if (inside[i]) free_regions.push_back(*holes[i]);
}

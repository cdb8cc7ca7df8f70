// The free regions cut out by the room's swept walls: the reflected robot
// swept along every room edge, the union of those walls, and its holes in
// which the robot stands inside the room.

#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "planner/polygon_interior.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Partition_traits_2.h>
#include <CGAL/convex_hull_2.h>
#include <CGAL/partition_2.h>

#include <iterator>

namespace {

// Convex pieces whose union is the counter-clockwise polygon: the polygon
// itself when it is convex.
std::vector<Polygon_2> convex_pieces(const Polygon_2& polygon) {
  if (polygon.is_convex()) return {polygon};
  typedef CGAL::Partition_traits_2<Kernel>::Polygon_2 Partition_polygon;
  std::vector<Partition_polygon> parts;
  CGAL::approx_convex_partition_2(polygon.vertices_begin(),
                                  polygon.vertices_end(),
                                  std::back_inserter(parts));
  std::vector<Polygon_2> pieces;
  pieces.reserve(parts.size());
  for (const Partition_polygon& part : parts)
    pieces.push_back(Polygon_2(part.vertices_begin(), part.vertices_end()));
  return pieces;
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

// Within a hole of the swept walls the robot touches no room edge, so it lies
// wholly inside or wholly outside the room: one vertex of the robot at one
// interior position of the hole decides.
bool robot_inside_room_in(const Polygon_2& hole,
                          const Polygon_2& reflected_robot,
                          const Polygon_2& room) {
  const Point_2 position = interior_point(hole);
  // The robot at `position` is position - R, R the reflected robot.
  const Point_2 robot_vertex =
      position + (CGAL::ORIGIN - reflected_robot.vertex(0));
  return CGAL::bounded_side_2(room.vertices_begin(), room.vertices_end(),
                              robot_vertex, Kernel()) == CGAL::ON_BOUNDED_SIDE;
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
  const std::vector<Polygon_2> pieces = convex_pieces(reflected_robot);
  Polygon_with_holes_2 walls;
  for (std::size_t i = 0; i < n; ++i) {
    const Polygon_with_holes_2 swept =
        sweep_pieces(pieces, room[i], room[(i + 1) % n]);
    if (walls.is_unbounded()) {
      walls = swept;
      continue;
    }
    // A disconnected union leaves the walls as they were.
    Polygon_with_holes_2 united;
    if (CGAL::join(walls, swept, united, CGAL::Tag_false())) walls = united;
  }
  for (auto hole = walls.holes_begin(); hole != walls.holes_end(); ++hole)
    if (robot_inside_room_in(*hole, reflected_robot, room))
      free_regions.push_back(*hole);
}

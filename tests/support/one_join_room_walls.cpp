// One join per room edge, as the walls were first built.

#include "tests/support/one_join_room_walls.h"

#include "planner/planning_steps.h"
#include "planner/polygon_interior.h"

#include <CGAL/Boolean_set_operations_2.h>

void add_room_walls_one_join_per_edge(const Polygon_2& reflected_robot,
                                      const Polygon_2& room,
                                      std::vector<Polygon_2>& free_regions) {
  const std::size_t n = room.size();
  if (n == 0) return;
  Polygon_with_holes_2 walls;
  for (std::size_t i = 0; i < n; ++i) {
    const Polygon_with_holes_2 swept =
        sweep_along_segment(reflected_robot, room[i], room[(i + 1) % n]);
    if (walls.is_unbounded()) {
      walls = swept;
      continue;
    }
    // A disconnected union leaves the walls as they were.
    Polygon_with_holes_2 united;
    if (CGAL::join(walls, swept, united, CGAL::Tag_false())) walls = united;
  }
  for (auto hole = walls.holes_begin(); hole != walls.holes_end(); ++hole) {
    // One vertex of the robot (position - R) at one interior position.
    const Point_2 robot_vertex = interior_point(*hole) +
                                 (CGAL::ORIGIN - reflected_robot.vertex(0));
    if (CGAL::bounded_side_2(room.vertices_begin(), room.vertices_end(),
                             robot_vertex, Kernel()) == CGAL::ON_BOUNDED_SIDE)
      free_regions.push_back(*hole);
  }
}

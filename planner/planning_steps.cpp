// Steps 1 to 7 of a planning run on separate values: the one implementation
// that both programs plan through.

#include "planner/planning_steps.h"

#include "planner/roadmap_path.h"
#include "planner/stopwatch.h"
#include "planner/vertical_decomposition.h"

void plan_steps(const Polygon_2& robot, const std::vector<Polygon_2>& obstacles,
                const Polygon_2& room, const Point_2& source,
                const Point_2& target, std::ostream& messages,
                Planning_steps& out) {
  Stopwatch watch;
  out.reflected_robot = reflect_robot(robot);
  out.c_obstacles = make_c_obstacles(out.reflected_robot, obstacles);
  out.seconds.c_obstacles = watch.lap();
  out.free_regions.clear();
  add_room_walls(out.reflected_robot, room, out.free_regions);
  out.seconds.free_regions = watch.lap();

  build_arrangement(out.c_obstacles, out.free_regions, out.arrangement);
  out.seconds.arrangement = watch.lap();
  out.undecomposed = out.arrangement;

  std::set<Halfedge_handle> walls;
  add_vertical_decomposition(out.arrangement, walls);
  out.wall_count = walls.size() / 2;  // both halfedges of each wall
  out.seconds.decomposition = watch.lap();
  repair_wall_flags(out.arrangement, walls, out.undecomposed);
  out.seconds.repair = watch.lap();
  // With a room the free space is the free regions, outside the obstacles;
  // without one it is the regions that the obstacles enclose.
  out.cells = Free_cells();
  if (room.size() > 0)
    forbid_faces_outside_free_regions(out.arrangement, out.free_regions,
                                      walls);
  else
    out.cells = Free_cells::enclosed(out.arrangement, walls);
  out.seconds.outside = watch.lap();

  out.path = find_path(out.arrangement, source, target, messages, out.cells);
  out.seconds.path = watch.lap();
}

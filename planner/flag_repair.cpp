// The free/forbidden flags of the faces beside the vertical walls: a wall
// lies inside one face of the undecomposed arrangement, and both faces beside
// it take that face's flag.

#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"

void repair_wall_flags(Arrangement_2& /*arr*/,
                       const std::set<Halfedge_handle>& walls,
                       const Arrangement_2& undecomposed) {
  for (const Halfedge_handle& wall : walls) {
    const Point_2 middle = Path_planner_algorithm::edge_midpoint(*wall);
    const Face_handle before = Path_planner_algorithm::non_const_face(
        Path_planner_algorithm::locate_free_face(undecomposed, middle));
    wall->face()->set_contained(before->contained());
    wall->twin()->face()->set_contained(before->contained());
  }
}

// The free/forbidden flags of the faces beside the vertical walls: a wall
// lies inside one face of the undecomposed arrangement, and both faces beside
// it take the flag of the face in which the wall's midpoint lies there.
//
// The midpoint is computed in doubles, so it can lie a little off the wall.
// Where it lies on the wall or inside one of the two cells beside it, the
// face that holds it in the undecomposed arrangement is the one that holds
// the wall, and the cells beside the wall carry that face's flag from the
// decomposition. Where rounding moved it further (a cell only a few doubles
// wide), it may lie in another face: there the exact midpoint is located,
// all in one sweep, with the rules of `locate_free_face`; a walk per wall
// would cross the arrangement once for every wall. A cell beside many
// walls (a column from which side rooms leave) is tested through its sides,
// not its whole boundary, for each of them.

#include "planner/flag_repair.h"

#include "planner/batched_location.h"
#include "planner/cell_sides.h"
#include "planner/double_means.h"
#include "planner/face_location.h"

#include <vector>

namespace {

// Whether `p` lies inside the vertical wall `h`, its ends excluded.
bool on_wall(const Point_2& p, Halfedge_const_handle h) {
  const Point_2& a = h->source()->point();
  const Point_2& b = h->target()->point();
  if (p.x() != a.x()) return false;
  return a.y() < b.y() ? (a.y() < p.y() && p.y() < b.y())
                       : (b.y() < p.y() && p.y() < a.y());
}

// The flag of the face of `undecomposed` that holds `p`, as
// `locate_free_face` chooses it, from the sweep's answer for `p`.
bool flag_at(const Arrangement_2& undecomposed, const Point_2& p,
             const Located_feature& located) {
  if (const Face_const_handle* f = boost::get<Face_const_handle>(&located))
    return (*f)->contained();
  return locate_free_face(undecomposed, p)->contained();
}

// The flags of the faces of `undecomposed` that hold `points`, in their
// order.
std::vector<bool> located_flags(const Arrangement_2& undecomposed,
                                const std::vector<Point_2>& points) {
  const std::vector<Located_feature> located =
      locate_in_order(undecomposed, points);
  std::vector<bool> flags;
  flags.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    flags.push_back(flag_at(undecomposed, points[i], located[i]));
  return flags;
}

}  // namespace

void repair_wall_flags(Arrangement_2& /*arr*/,
                       const std::set<Halfedge_handle>& walls,
                       const Arrangement_2& undecomposed) {
  // Every flag is found before any is written: the flags of the cells beside
  // the walls are what the decomposition gave them.
  std::vector<char> flags(walls.size());
  std::vector<std::size_t> far_off;  // positions of midpoints to locate
  std::vector<Point_2> far_off_points;
  Cell_sides cells;
  std::size_t i = 0;
  for (const Halfedge_handle& wall : walls) {
    const Point_2 middle = edge_midpoint(*wall);
    if (on_wall(middle, wall) || cells.strictly_inside(middle, wall->face())) {
      flags[i] = wall->face()->contained();
    } else if (cells.strictly_inside(middle, wall->twin()->face())) {
      flags[i] = wall->twin()->face()->contained();
    } else {
      // Rounding moved it out of both cells, where it may lie in another
      // face; the exact midpoint lies on the wall.
      far_off.push_back(i);
      far_off_points.push_back(
          CGAL::midpoint(wall->source()->point(), wall->target()->point()));
    }
    ++i;
  }
  if (!far_off.empty()) {
    const std::vector<bool> located = located_flags(undecomposed, far_off_points);
    for (std::size_t j = 0; j < far_off.size(); ++j) flags[far_off[j]] = located[j];
  }

  // In the set's order, as the faces beside a wall are written twice.
  i = 0;
  for (const Halfedge_handle& wall : walls) {
    const bool flag = flags[i++] != 0;
    wall->face()->set_contained(flag);
    wall->twin()->face()->set_contained(flag);
  }
}

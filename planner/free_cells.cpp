// Which cells of a decomposed configuration-space arrangement are free: with
// a room, the cells outside every free region are forbidden; without one,
// the cells that the walls cut off the unbounded face lie outside every
// enclosed region. Both group the cells across the walls, since the cells
// on the two sides of a wall lie in one face of the arrangement without
// walls.

#include "planner/free_cells.h"

#include "planner/batched_location.h"
#include "planner/cell_interior.h"
#include "planner/disjoint_sets.h"
#include "planner/double_means.h"

namespace {

// The faces in groups: joined across every wall of `walls`, the faces of
// one face of the arrangement without walls make one group.
Disjoint_sets wall_groups(const Arrangement_2& arr,
                          const std::set<Halfedge_handle>& walls) {
  Disjoint_sets groups(arr.faces_begin(), arr.faces_end());
  for (const Halfedge_handle& wall : walls)
    groups.join(wall->face(), wall->twin()->face());
  return groups;
}

// A point inside the convex face: its vertex mean in doubles (short
// numbers, quick to compare) when that lies inside the face, else the exact
// vertex mean.
Point_2 inner_point(Face_const_handle f) {
  if (f->number_of_inner_ccbs() == 0) {
    const Point_2 mean = face_centroid(*f);
    if (strictly_inside_cell(mean, f)) return mean;
  }
  return exact_vertex_mean(f);
}

// Whether a located feature of the free regions' polygon set lies inside a
// free region (a face of the set, or the boundary of one).
bool inside_free_region(const Located_feature& feature) {
  if (const Face_const_handle* f = boost::get<Face_const_handle>(&feature))
    return (*f)->contained();
  if (const Halfedge_const_handle* h =
          boost::get<Halfedge_const_handle>(&feature))
    return (*h)->face()->contained() || (*h)->twin()->face()->contained();
  return true;  // a vertex of a free region's outline
}

}  // namespace

Free_cells Free_cells::enclosed(const Arrangement_2& arr,
                                const std::set<Halfedge_handle>& walls) {
  // The group of the unbounded face holds the cells that no obstacle
  // encloses.
  Disjoint_sets groups = wall_groups(arr, walls);
  const std::size_t outside = groups.find(arr.unbounded_face());

  Free_cells cells;
  for (auto f = arr.faces_begin(); f != arr.faces_end(); ++f)
    if (is_free(f) && groups.find(f) == outside) cells.unenclosed.insert(&*f);
  return cells;
}

void forbid_faces_outside_free_regions(
    Arrangement_2& arr, const std::vector<Polygon_2>& free_regions,
    const std::set<Halfedge_handle>& walls) {
  // As counter-clockwise outlines the free regions make a polygon set whose
  // faces inside a region are marked. They are holes of one union and may
  // touch at a vertex, so they are joined rather than inserted as disjoint.
  std::vector<Polygon_2> regions = free_regions;
  for (Polygon_2& region : regions)
    if (region.is_clockwise_oriented()) region.reverse_orientation();
  Polygon_set_2 region_set;
  if (!regions.empty()) region_set.join(regions.begin(), regions.end());

  // One point in a free cell of each group is located.
  Disjoint_sets groups = wall_groups(arr, walls);
  std::vector<Point_2> points;
  std::vector<std::size_t> point_groups;
  std::vector<bool> sampled(groups.records(), false);
  for (Face_handle f = arr.faces_begin(); f != arr.faces_end(); ++f) {
    if (!is_free(f)) continue;
    const std::size_t group = groups.find(f);
    if (sampled[group]) continue;
    sampled[group] = true;
    points.push_back(inner_point(f));
    point_groups.push_back(group);
  }
  const std::vector<Located_feature> located =
      locate_in_order(region_set.arrangement(), points);

  std::vector<bool> outside(groups.records(), false);
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!inside_free_region(located[i])) outside[point_groups[i]] = true;
  for (Face_handle f = arr.faces_begin(); f != arr.faces_end(); ++f)
    if (is_free(f) && outside[groups.find(f)]) f->set_contained(true);
}

// The configuration-space arrangement: the union of the configuration-space
// obstacles with the free regions' edges inserted, and the exact marking of
// the faces that lie outside every free region.

#include "planner/cell_interior.h"
#include "planner/disjoint_sets.h"
#include "planner/outline_insertion.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"

#include <CGAL/Arr_batched_point_location.h>
#include <CGAL/Arr_point_location_result.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace {

// Whether a located feature of the free regions' polygon set lies inside a
// free region (a face of the set, or the boundary of one).
bool inside_free_region(const CGAL::Arr_point_location_result<Arrangement_2>::Type& feature) {
  if (const Face_const_handle* f = boost::get<Face_const_handle>(&feature))
    return (*f)->contained();
  if (const Halfedge_const_handle* h =
          boost::get<Halfedge_const_handle>(&feature))
    return (*h)->face()->contained() || (*h)->twin()->face()->contained();
  return true;  // a vertex of a free region's outline
}

// A point inside the face: its vertex mean in doubles (short numbers, quick
// to compare) when that lies inside a cell without holes, else the exact
// vertex mean.
Point_2 inner_point(Face_const_handle f) {
  if (f->number_of_inner_ccbs() == 0) {
    const Point_2 mean = Path_planner_algorithm::face_centroid(*f);
    if (strictly_inside_cell(mean, f)) return mean;
  }
  return exact_vertex_mean(f);
}

// Bounded faces in groups: those on the two sides of a wall of `walls` are
// in one group.
Disjoint_sets face_groups(const Arrangement_2& arr,
                          const std::set<Halfedge_handle>& walls) {
  Disjoint_sets groups(arr.faces_begin(), arr.faces_end());
  for (const Halfedge_handle& wall : walls) {
    const Face_handle a = wall->face(), b = wall->twin()->face();
    if (!a->is_unbounded() && !b->is_unbounded()) groups.join(a, b);
  }
  return groups;
}

}  // namespace

void build_arrangement(const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       Arrangement_2& arr) {
  Polygon_set_2 obstacles_union;
  if (!c_obstacles.empty())
    obstacles_union.join(c_obstacles.begin(), c_obstacles.end());
  // Short outlines, as most rooms give, are swept straight into the union's
  // arrangement, one sweep over it per region; long ones, whose direct
  // insertion is quadratic in their length, are overlaid with it.
  std::size_t outline_edges = 0;
  for (const Polygon_2& region : free_regions) outline_edges += region.size();
  const std::size_t few_regions = 8, short_outlines = 256;
  if (free_regions.size() <= few_regions && outline_edges <= short_outlines) {
    arr = obstacles_union.arrangement();
    insert_outlines(arr, free_regions);
  } else {
    overlay_outlines(obstacles_union.arrangement(), free_regions, arr);
  }
}

void forbid_faces_outside_free_regions(
    Arrangement_2& arr, const std::vector<Polygon_2>& free_regions) {
  forbid_faces_outside_free_regions(arr, free_regions,
                                    std::set<Halfedge_handle>());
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

  // Bounded faces on the two sides of a wall lie in one face of the
  // arrangement without walls, so they lie inside the same free regions:
  // one point per group of faces joined by walls is located.
  Disjoint_sets groups = face_groups(arr, walls);

  std::vector<std::pair<Point_2, std::size_t>> samples;  // point, group
  std::vector<bool> sampled(groups.records(), false);
  for (Face_handle f = arr.faces_begin(); f != arr.faces_end(); ++f) {
    if (f->is_unbounded() || f->contained()) continue;
    const std::size_t group = groups.find(f);
    if (sampled[group]) continue;
    sampled[group] = true;
    samples.push_back(std::make_pair(inner_point(f), group));
  }
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end(),
            [](const std::pair<Point_2, std::size_t>& a,
               const std::pair<Point_2, std::size_t>& b) {
              return CGAL::compare_xy(a.first, b.first) == CGAL::SMALLER;
            });

  std::vector<Point_2> points;
  points.reserve(samples.size());
  for (const auto& sample : samples) points.push_back(sample.first);
  typedef CGAL::Arr_point_location_result<Arrangement_2>::Type Feature;
  std::vector<std::pair<Point_2, Feature>> located;
  located.reserve(points.size());
  CGAL::locate(region_set.arrangement(), points.begin(), points.end(),
               std::back_inserter(located));

  std::vector<bool> outside(groups.records(), false);
  for (const auto& result : located) {
    if (inside_free_region(result.second)) continue;
    const auto sample = std::lower_bound(
        samples.begin(), samples.end(), result.first,
        [](const std::pair<Point_2, std::size_t>& s, const Point_2& p) {
          return CGAL::compare_xy(s.first, p) == CGAL::SMALLER;
        });
    CGAL_assertion(sample != samples.end() && sample->first == result.first);
    outside[sample->second] = true;
  }
  for (Face_handle f = arr.faces_begin(); f != arr.faces_end(); ++f)
    if (!f->is_unbounded() && !f->contained() && outside[groups.find(f)])
      f->set_contained(true);
}

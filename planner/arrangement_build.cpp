// The configuration-space arrangement: the union of the configuration-space
// obstacles with the free regions' edges inserted.

#include "planner/arrangement_build.h"

#include "planner/outline_insertion.h"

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

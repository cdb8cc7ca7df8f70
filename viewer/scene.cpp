/*
 * Builds the ordered list of region drawables that both viewers paint, and the box that frames
 * them. Each region is first checked with is_drawable_region, then its vertices go into a
 * Scene_box, which keeps both a double box and the exact extreme coordinates. Obstacles and the
 * robot are appended in order, while C-obstacles and free regions are pushed to the front, so
 * later ones paint earlier. The finished list is spliced onto the caller's list.
 */
#include "viewer/scene.h"

#include "planner/problem_input.h"

namespace {

const float yellow[3] = {1, 1, 0};

// Collects the vertices whose box frames the scene.
class Scene_box {
public:
  template <class Iterator>
  void add(Iterator first, Iterator last) {
    for (; first != last; ++first) {
      // The first vertex's box stands alone, and each later one is merged into the box with +,
      // which takes their union.
      box = empty ? first->bbox() : box + first->bbox();
      // The exact extremes are kept with Number_type comparisons, so far from the origin they stay
      // tighter than the double box.
      if (extent.empty) {
        extent.xmin = extent.xmax = first->x();
        extent.ymin = extent.ymax = first->y();
        extent.empty = false;
      } else {
        if (first->x() < extent.xmin) extent.xmin = first->x();
        if (first->x() > extent.xmax) extent.xmax = first->x();
        if (first->y() < extent.ymin) extent.ymin = first->y();
        if (first->y() > extent.ymax) extent.ymax = first->y();
      }
      empty = false;
    }
  }
  // An empty scene reports the degenerate box at the origin, which both projections widen to a
  // unit square.
  CGAL::Bbox_2 get() const { return empty ? CGAL::Bbox_2(0, 0, 0, 0) : box; }
  const Scene_extent& exact() const { return extent; }

private:
  bool empty = true;
  CGAL::Bbox_2 box;
  Scene_extent extent;
};

Polygon_with_holes_2 without_holes(const Polygon_2& polygon) {
  return Polygon_with_holes_2(polygon);
}

Region_drawable make_drawable(const Polygon_with_holes_2& region,
                              const float (&outer)[3]) {
  return Region_drawable(region, outer[0], outer[1], outer[2], yellow[0],
                         yellow[1], yellow[2]);
}

}  // namespace

CGAL::Bbox_2 add_scene(const std::vector<Polygon_2>& obstacles,
                       const Polygon_2& robot, const Point_2& source,
                       const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       bool free_regions_in_box,
                       std::list<Region_drawable>& items) {
  Scene_extent extent;
  return add_scene(obstacles, robot, source, c_obstacles, free_regions,
                   free_regions_in_box, items, extent);
}

CGAL::Bbox_2 extent_relative_to(const Scene_extent& extent,
                                const Point_2& origin,
                                const CGAL::Bbox_2& fallback) {
  if (extent.empty) return fallback;
  // Both corners are shifted exactly in Number_type before being turned into double boxes, so the
  // result keeps the precision of a small box.
  return Point_2(extent.xmin - origin.x(), extent.ymin - origin.y()).bbox() +
         Point_2(extent.xmax - origin.x(), extent.ymax - origin.y()).bbox();
}

CGAL::Bbox_2 add_scene(const std::vector<Polygon_2>& obstacles,
                       const Polygon_2& robot, const Point_2& source,
                       const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       bool free_regions_in_box,
                       std::list<Region_drawable>& items,
                       Scene_extent& extent) {
  const float blue[3] = {0, 0, 1};
  const float red[3] = {1, 0, 0};
  const float green[3] = {0, 1, 0};

  Scene_box box;
  std::list<Region_drawable> scene;

  // Obstacles in their order, then the robot on top of them.
  for (const Polygon_2& obstacle : obstacles) {
    const Polygon_with_holes_2 region = without_holes(obstacle);
    if (!is_drawable_region(region)) continue;
    box.add(obstacle.vertices_begin(), obstacle.vertices_end());
    scene.push_back(make_drawable(region, blue));
  }
  const Polygon_2 placed_robot =
      translate_polygon(robot, source - CGAL::ORIGIN);
  const Polygon_with_holes_2 robot_region = without_holes(placed_robot);
  if (is_drawable_region(robot_region)) {
    box.add(placed_robot.vertices_begin(), placed_robot.vertices_end());
    scene.push_back(make_drawable(robot_region, red));
  }

  // C-obstacles and free regions go in front, each in front of the one
  // before it, so that they are painted first, under the obstacles. The holes
  // of a C-obstacle lie inside its outer boundary and add nothing to the box.
  for (const Polygon_with_holes_2& c_obstacle : c_obstacles) {
    if (!is_drawable_region(c_obstacle)) continue;
    box.add(c_obstacle.outer_boundary().vertices_begin(),
            c_obstacle.outer_boundary().vertices_end());
    scene.push_front(make_drawable(c_obstacle, green));
  }
  for (const Polygon_2& free_region : free_regions) {
    const Polygon_with_holes_2 region = without_holes(free_region);
    if (!is_drawable_region(region)) continue;
    // When free_regions_in_box is false, the free regions are drawn but do not widen the box, so
    // they can lie outside the view.
    if (free_regions_in_box)
      box.add(free_region.vertices_begin(), free_region.vertices_end());
    scene.push_front(make_drawable(region, yellow));
  }

  // Splicing moves the list nodes without copying them and leaves any earlier entries of items
  // ahead of this scene.
  items.splice(items.end(), scene);
  extent = box.exact();
  return box.get();
}

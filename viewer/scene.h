#ifndef GLIDE_VIEWER_SCENE_H
#define GLIDE_VIEWER_SCENE_H

#include "viewer/drawables.h"

#include <CGAL/Bbox_2.h>

#include <list>
#include <vector>

// The scene both viewers paint, front of the list first: the free regions
// from last to first (yellow), the C-obstacles from last to first (green,
// their holes yellow), the obstacles in order (blue), the robot at its source
// (red). Appends to `items` and returns the box of the obstacles, the placed
// robot, the C-obstacles' outer boundaries and, when
// `free_regions_in_box`, the free regions. A region that cannot be
// partitioned is left out, of the list and of the box. An empty scene gives
// the box (0, 0, 0, 0).
CGAL::Bbox_2 add_scene(const std::vector<Polygon_2>& obstacles,
                       const Polygon_2& robot, const Point_2& source,
                       const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       bool free_regions_in_box,
                       std::list<Region_drawable>& items);

// The exact extremes of the coordinates of the vertices that frame a scene.
// Far from the origin the box of doubles is wider than the scene by up to a
// rounding step on each side; the box relative to a drawing origin taken
// from these is as tight as near the origin.
struct Scene_extent {
  bool empty = true;
  Number_type xmin, ymin, xmax, ymax;
};

// add_scene that also gives the exact extent of the box's vertices.
CGAL::Bbox_2 add_scene(const std::vector<Polygon_2>& obstacles,
                       const Polygon_2& robot, const Point_2& source,
                       const std::vector<Polygon_with_holes_2>& c_obstacles,
                       const std::vector<Polygon_2>& free_regions,
                       bool free_regions_in_box,
                       std::list<Region_drawable>& items,
                       Scene_extent& extent);

// The box of `extent` moved by minus `origin` (exactly, then widened to
// doubles); `fallback` when the extent is empty.
CGAL::Bbox_2 extent_relative_to(const Scene_extent& extent,
                                const Point_2& origin,
                                const CGAL::Bbox_2& fallback);

#endif

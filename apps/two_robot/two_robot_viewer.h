#ifndef GLIDE_APPS_TWO_ROBOT_TWO_ROBOT_VIEWER_H
#define GLIDE_APPS_TWO_ROBOT_TWO_ROBOT_VIEWER_H

// Duoglide's window: the scene filled once, a one-time projection and the
// display callback.

#include "planner/kernel.h"
#include "viewer/drawables.h"

#include <CGAL/Bbox_2.h>

#include <list>
#include <vector>

namespace duoglide {

// The scene, front first (free regions, C-obstacles, obstacles, the robot
// at its source); filled once before the event loop.
extern std::list<Region_drawable> scene_items;
// The final path, drawn over the scene in `path_colour`
// (viewer/window_settings.h).
extern Polyline_drawable path_drawable;

// Fills `scene_items` and returns the box of the obstacles, the robot at its
// source and the C-obstacles' outer boundaries (free regions not included).
CGAL::Bbox_2 fill_scene(const std::vector<Polygon_2>& obstacles,
                        const Polygon_2& robot, const Point_2& source,
                        const std::vector<Polygon_with_holes_2>& c_obstacles,
                        const std::vector<Polygon_2>& free_regions);

// Black background and an orthographic projection of `box` grown by a tenth
// of its larger side on every side. Needs a current GL context.
void init_projection(CGAL::Bbox_2 box);

// The display callback: the scene items in order, then the path.
void display_scene();

}  // namespace duoglide

#endif

#include "apps/two_robot/two_robot_viewer.h"

#include "viewer/projection.h"
#include "viewer/scene.h"

#include <GL/glut.h>

namespace duoglide {

std::list<Region_drawable> scene_items;
Polyline_drawable path_drawable;

namespace {

// The exact extent of the filled scene, from which the projection takes its
// box relative to the drawing origin.
Scene_extent filled_extent;

}  // namespace

CGAL::Bbox_2 fill_scene(const std::vector<Polygon_2>& obstacles,
                        const Polygon_2& robot, const Point_2& source,
                        const std::vector<Polygon_with_holes_2>& c_obstacles,
                        const std::vector<Polygon_2>& free_regions) {
  // The box frames the obstacles and the C-obstacles, not the free regions,
  // which may reach beyond the window.
  return add_scene(obstacles, robot, source, c_obstacles, free_regions,
                   /*free_regions_in_box=*/false, scene_items, filled_extent);
}

void init_projection(CGAL::Bbox_2 box) {
  // The scene is drawn relative to a point near its centre.
  const Drawing_origin origin = drawing_origin_of(box);
  set_drawing_origin(Point_2(origin.x, origin.y));
  const Ortho_box view = two_robot_projection(extent_relative_to(
      filled_extent, Point_2(origin.x, origin.y), relative_to(box, origin)));
  glClearColor(0, 0, 0, 0);
  glColor3f(0, 0, 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(view.left, view.right, view.bottom, view.top, view.near_plane,
          view.far_plane);
}

void display_scene() {
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Region_drawable& item : scene_items) item.draw();
  path_drawable.draw();
  glutSwapBuffers();
}

}  // namespace duoglide

#include "apps/two_robot/two_robot_viewer.h"

#include "viewer/projection.h"
#include "viewer/scene.h"

#include <GL/glut.h>

namespace duoglide {

std::list<Region_drawable> scene_items;
Polyline_drawable path_drawable;

CGAL::Bbox_2 fill_scene(const std::vector<Polygon_2>& obstacles,
                        const Polygon_2& robot, const Point_2& source,
                        const std::vector<Polygon_with_holes_2>& c_obstacles,
                        const std::vector<Polygon_2>& free_regions) {
  // The box frames the obstacles and the C-obstacles, not the free regions,
  // which may reach beyond the window.
  return add_scene(obstacles, robot, source, c_obstacles, free_regions,
                   /*free_regions_in_box=*/false, scene_items);
}

void init_projection(CGAL::Bbox_2 box) {
  const Ortho_box view = two_robot_projection(box);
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

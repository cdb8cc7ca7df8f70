/*
 * Runs Sologlide's window over one planning result through GLUT callbacks, which take no arguments
 * and so read the file-level globals. run must build the scene and fix the drawing origin from its
 * box before glutMainLoop, since display and reshape both read scene_items, viewer_bbox and
 * built_extent. Each redraw paints the stored items, then the path and the source-to-target
 * segment.
 */
#include "viewer/path_viewer.h"

#include "planner/problem_info.h"
#include "planner/problem_input.h"
#include "viewer/projection.h"
#include "viewer/scene.h"
#include "viewer/window_settings.h"

#include <GL/glut.h>

#include <vector>

namespace {

// The exact extent of the scene that build_scene built last, from which the
// projection takes its box relative to the drawing origin.
Scene_extent built_extent;

}  // namespace

const Problem_info* viewer_problem;
CGAL::Bbox_2 viewer_bbox;
std::list<Region_drawable> scene_items;

Path_viewer::Path_viewer(const Problem_info& info) { viewer_problem = &info; }

Path_viewer::~Path_viewer() {}

void Path_viewer::run(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
  glutInitWindowPosition(window_x, window_y);
  glutInitWindowSize(window_width, window_height);
  glutCreateWindow("Sologlide");
  // The scene is built after the window exists and before the origin is set, so drawing_origin_of
  // sees the finished box, free regions included.
  viewer_bbox = build_scene();
  const Drawing_origin origin = drawing_origin_of(viewer_bbox);
  set_drawing_origin(Point_2(origin.x, origin.y));
  glutDisplayFunc(display);
  glutReshapeFunc(reshape);
  glutMainLoop();
}

CGAL::Bbox_2 Path_viewer::build_scene() {
  const Problem_input& problem = *viewer_problem->get_input();
  std::list<Region_drawable> items;
  const CGAL::Bbox_2 box = add_scene(
      problem.get_obstacles(), problem.get_robot(), problem.get_source(),
      viewer_problem->get_c_obstacles(), viewer_problem->get_free_regions(),
      true, items, built_extent);
  // The fresh local list is copied over scene_items, so a second build replaces the earlier scene
  // instead of adding to it.
  scene_items = items;
  return box;
}

void paint_frame() {
  for (const Region_drawable& item : scene_items) item.draw();

  // The path and the segment are built afresh on every redraw from viewer_problem rather than kept
  // in scene_items.
  Polyline_drawable path(viewer_problem->get_path(), path_colour.red,
                         path_colour.green, path_colour.blue);
  path.draw();

  const Problem_input& problem = *viewer_problem->get_input();
  const std::vector<Point_2> source_to_target = {problem.get_source(),
                                                 problem.get_target()};
  Polyline_drawable segment(source_to_target, 1, 0, 0);
  segment.draw();
}

void display() {
  glClear(GL_COLOR_BUFFER_BIT);
  paint_frame();
  glutSwapBuffers();
}

void reshape(int width, int height) {
  glClearColor(0, 0, 0, 0);
  glColor3f(0, 0, 1);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The scene is drawn relative to a point near its centre.
  const Drawing_origin origin = drawing_origin_of(viewer_bbox);
  // The origin is recomputed from the unchanged viewer_bbox, so it is the same one run set, and
  // the projection matches the vertices drawn relative to it; an empty extent falls back to the
  // double box shifted by that origin.
  const Ortho_box view = single_robot_projection(
      extent_relative_to(built_extent, Point_2(origin.x, origin.y),
                         relative_to(viewer_bbox, origin)));
  glOrtho(view.left, view.right, view.bottom, view.top, view.near_plane,
          view.far_plane);
  glViewport(0, 0, width, height);
}

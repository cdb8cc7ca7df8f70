#ifndef GLIDE_VIEWER_PATH_VIEWER_H
#define GLIDE_VIEWER_PATH_VIEWER_H

// Sologlide's window: the scene of one planning result, its path and the
// straight segment from the source to the target.

#include "viewer/drawables.h"

#include <CGAL/Bbox_2.h>

#include <list>

class Problem_info;

// Shared with the GLUT callbacks; all set before the event loop starts.
extern const Problem_info* viewer_problem;
extern CGAL::Bbox_2 viewer_bbox;
extern std::list<Region_drawable> scene_items;

class Path_viewer {
public:
  // Publishes the address of `info` in `viewer_problem`. The result and the
  // problem it points to (which must not be null) have to outlive the window.
  explicit Path_viewer(const Problem_info& info);
  virtual ~Path_viewer();

  // Opens the window, builds the scene and enters the event loop; does not
  // return.
  void run(int argc, char** argv);

  // Replaces `scene_items` with the scene of `viewer_problem` and returns its
  // box, free regions included.
  static CGAL::Bbox_2 build_scene();
};

// What one redraw paints, without clearing or swapping: `scene_items` front
// to back, then the path in `path_colour` (window_settings.h), then the
// source-to-target segment in red.
void paint_frame();

// The display callback: clear, paint_frame, swap.
void display();

// The reshape callback: black clear colour, the projection of `viewer_bbox`,
// the viewport over the whole window.
void reshape(int width, int height);

#endif

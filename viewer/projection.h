#ifndef GLIDE_VIEWER_PROJECTION_H
#define GLIDE_VIEWER_PROJECTION_H

#include <CGAL/Bbox_2.h>

// The arguments of one glOrtho call.
struct Ortho_box {
  double left, right, bottom, top, near_plane, far_plane;
};

// Sologlide's view of a scene box: a tenth of the width left and right, a
// tenth of the height below and a quarter above, measured from xmin and ymin;
// depth from -1 to 1. A side of zero length is first widened about its
// centre to the length of the other side (both to 1 when the box is a
// point), so that a scene on one line still shows.
Ortho_box single_robot_projection(const CGAL::Bbox_2& scene);

// Duoglide's view of a scene box: the box grown on every side by a tenth of
// its larger side d; depth from -d to d. A box that is a single point is
// first widened about it to a unit square.
Ortho_box two_robot_projection(const CGAL::Bbox_2& scene);

// The world point that a viewer draws at the GL origin (see
// set_drawing_origin): the scene box's centre rounded to a multiple of the
// least power of two that is at least four times the box's larger side
// (at least 1). So a scene within two sides of the origin is drawn as it
// is, and a scene far out relative to a point within four sides of its
// centre, with the same single-precision detail as near the origin.
struct Drawing_origin {
  double x, y;
};
Drawing_origin drawing_origin_of(const CGAL::Bbox_2& scene);

// The box in coordinates relative to `origin`; exact for a box within a
// few sides of the origin, as drawing_origin_of gives.
CGAL::Bbox_2 relative_to(const CGAL::Bbox_2& scene, Drawing_origin origin);

#endif

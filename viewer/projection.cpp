/*
 * Turns a scene's double bounding box into glOrtho arguments for each viewer, and picks the
 * drawing origin that vertices are sent relative to. Both projections first copy the box into the
 * local Box and widen a single point to a unit square, then add their margins; relative_to shifts
 * a box by the same origin the vertices use.
 */
#include "viewer/projection.h"

#include <algorithm>
#include <cmath>

namespace {

// The interval [low, high] grown about its centre to `length`.
void widen(double& low, double& high, double length) {
  const double centre = low + (high - low) / 2;
  low = centre - length / 2;
  high = centre + length / 2;
}

// Also true for an inverted interval, which no scene box should be.
bool is_flat(double low, double high) { return !(high - low > 0); }

struct Box {
  double xmin, ymin, xmax, ymax;
  double dx() const { return xmax - xmin; }
  double dy() const { return ymax - ymin; }
};

Box box_of(const CGAL::Bbox_2& scene) {
  return Box{scene.xmin(), scene.ymin(), scene.xmax(), scene.ymax()};
}

void widen_point(Box& box) {
  if (is_flat(box.xmin, box.xmax) && is_flat(box.ymin, box.ymax)) {
    widen(box.xmin, box.xmax, 1);
    widen(box.ymin, box.ymax, 1);
  }
}

}  // namespace

Ortho_box single_robot_projection(const CGAL::Bbox_2& scene) {
  Box box = box_of(scene);
  widen_point(box);
  // Example: with x from 2 to 2 and y from 0 to 4, x widens about 2 to the height 4, giving 0..4,
  // so the view is not zero wide.
  if (is_flat(box.xmin, box.xmax)) widen(box.xmin, box.xmax, box.dy());
  if (is_flat(box.ymin, box.ymax)) widen(box.ymin, box.ymax, box.dx());
  const double dx = box.dx();
  const double dy = box.dy();
  // The right edge and the top are measured from xmin and ymin: for x 0..10 and y 0..4 the view is
  // -1..11 across and -0.4..5 up.
  return Ortho_box{box.xmin - 0.1 * dx, box.xmin + 1.1 * dx,
                   box.ymin - 0.1 * dy, box.ymin + 1.25 * dy,
                   -1, 1};
}

Ortho_box two_robot_projection(const CGAL::Bbox_2& scene) {
  Box box = box_of(scene);
  widen_point(box);
  const double dx = box.dx();
  const double dy = box.dy();
  const double d = dy < dx ? dx : dy;
  return Ortho_box{box.xmin - 0.1 * d, box.xmax + 0.1 * d,
                   box.ymin - 0.1 * d, box.ymax + 0.1 * d, -d, d};
}

Drawing_origin drawing_origin_of(const CGAL::Bbox_2& scene) {
  const double side = std::max(scene.xmax() - scene.xmin(),
                               scene.ymax() - scene.ymin());
  double unit = 1;
  while (unit < 4 * side && std::isfinite(unit)) unit *= 2;
  const auto rounded_centre = [unit](double low, double high) {
    return std::round((low + (high - low) / 2) / unit) * unit;
  };
  return Drawing_origin{rounded_centre(scene.xmin(), scene.xmax()),
                        rounded_centre(scene.ymin(), scene.ymax())};
}

CGAL::Bbox_2 relative_to(const CGAL::Bbox_2& scene, Drawing_origin origin) {
  return CGAL::Bbox_2(scene.xmin() - origin.x, scene.ymin() - origin.y,
                      scene.xmax() - origin.x, scene.ymax() - origin.y);
}

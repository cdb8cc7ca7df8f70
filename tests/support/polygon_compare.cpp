/*
 * Normalises outlines so that the same region gives the same vertex list: straight-side vertices
 * are removed, the order is made counter-clockwise, and the xy-smallest vertex comes first.
 * same_outline compares two such lists.
 */
#include "tests/support/polygon_compare.h"

#include <algorithm>
#include <sstream>

std::vector<Point_2> canonical_outline(const Polygon_2& polygon) {
  std::vector<Point_2> points(polygon.vertices_begin(), polygon.vertices_end());
  // Drop vertices in the middle of straight sides until none is left.
  bool changed = true;
  // Erasing at i skips the vertex that moves into place i, so passes repeat until one removes
  // nothing; removal stops at 3 vertices.
  while (changed && points.size() > 3) {
    changed = false;
    for (std::size_t i = 0; i < points.size() && points.size() > 3; ++i) {
      const std::size_t n = points.size();
      const Point_2& prev = points[(i + n - 1) % n];
      const Point_2& next = points[(i + 1) % n];
      // The non-strict order also removes a vertex equal to a neighbour, but not a spike that
      // doubles back.
      if (CGAL::collinear(prev, points[i], next) &&
          CGAL::collinear_are_ordered_along_line(prev, points[i], next)) {
        points.erase(points.begin() + i);
        changed = true;
      }
    }
  }
  if (points.size() >= 3 &&
      CGAL::orientation_2(points.begin(), points.end(), Kernel()) ==
          CGAL::CLOCKWISE)
    std::reverse(points.begin(), points.end());
  const auto first = std::min_element(
      points.begin(), points.end(), [](const Point_2& a, const Point_2& b) {
        return CGAL::compare_xy(a, b) == CGAL::SMALLER;
      });
  // With the start fixed, equal vectors mean the same cyclic order.
  std::rotate(points.begin(), first, points.end());
  return points;
}

bool same_outline(const Polygon_2& a, const Polygon_2& b) {
  return canonical_outline(a) == canonical_outline(b);
}

std::string outline_text(const Polygon_2& polygon) {
  std::ostringstream out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (i > 0) out << ", ";
    out << "(" << CGAL::to_double(polygon[i].x()) << ", "
        << CGAL::to_double(polygon[i].y()) << ")";
  }
  return out.str();
}

// An exact interior point of a polygon. A horizontal line strictly between
// the lowest vertex height and the next one passes through no vertex and
// crosses the polygon's lowest part; between its first and second crossing
// (in x) it runs inside, by the parity of crossings, so the midpoint of the
// two crossings is strictly inside. Points where the outline touches itself
// are vertices, which the line avoids.

#include "planner/polygon_interior.h"

#include <algorithm>
#include <cstddef>
#include <vector>

Point_2 interior_point(const Polygon_2& polygon) {
  const std::size_t n = polygon.size();
  Number_type lowest = polygon[0].y();
  for (std::size_t i = 1; i < n; ++i) lowest = std::min(lowest, polygon[i].y());
  bool has_next = false;
  Number_type next_lowest;
  for (std::size_t i = 0; i < n; ++i) {
    const Number_type& y = polygon[i].y();
    if (y > lowest && (!has_next || y < next_lowest)) {
      next_lowest = y;
      has_next = true;
    }
  }
  const Number_type height = (lowest + next_lowest) / 2;

  std::vector<Number_type> crossings;
  for (std::size_t i = 0; i < n; ++i) {
    const Point_2& a = polygon[i];
    const Point_2& b = polygon[(i + 1) % n];
    if ((a.y() < height) == (b.y() < height)) continue;
    // The line meets the edge ab at one point in its interior.
    crossings.push_back(a.x() + (b.x() - a.x()) * (height - a.y()) /
                                    (b.y() - a.y()));
  }
  std::sort(crossings.begin(), crossings.end());
  return Point_2((crossings[0] + crossings[1]) / 2, height);
}

// An exact interior point of a simple polygon. The xy-smallest vertex v is
// always a convex corner. If no other vertex lies in the triangle that v forms
// with its two neighbours, the triangle's centroid is inside; otherwise the
// vertex w in the triangle nearest to v, measured across the neighbours'
// chord, sees v through the interior, and the midpoint of vw is inside.

#include "planner/polygon_interior.h"

#include <CGAL/number_utils.h>

#include <cstddef>

Point_2 interior_point(const Polygon_2& polygon) {
  const std::size_t n = polygon.size();
  std::size_t iv = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (CGAL::compare_xy(polygon[i], polygon[iv]) == CGAL::SMALLER) iv = i;
  const Point_2& v = polygon[iv];
  const Point_2& a = polygon[(iv + n - 1) % n];
  const Point_2& b = polygon[(iv + 1) % n];

  // The triangle a, v, b counter-clockwise, so that "inside" is the left of
  // each of its sides.
  const bool left_turn = CGAL::orientation(a, v, b) == CGAL::LEFT_TURN;
  const Point_2& p = left_turn ? a : b;
  const Point_2& q = left_turn ? b : a;

  // Distance to the chord ab grows towards v, so the nearest vertex to v
  // within the triangle is the one that is farthest from the chord.
  const Line_2 chord(p, q);
  bool found = false;
  Point_2 nearest;
  Number_type best;
  for (std::size_t i = 0; i < n; ++i) {
    if (i == iv || i == (iv + n - 1) % n || i == (iv + 1) % n) continue;
    const Point_2& w = polygon[i];
    if (CGAL::orientation(p, v, w) == CGAL::RIGHT_TURN) continue;
    if (CGAL::orientation(v, q, w) == CGAL::RIGHT_TURN) continue;
    if (CGAL::orientation(q, p, w) == CGAL::RIGHT_TURN) continue;
    // Un-normalised distance from the chord: the line's equation at w.
    const Number_type d = CGAL::abs(chord.a() * w.x() + chord.b() * w.y() +
                                    chord.c());
    if (!found || d > best) {
      found = true;
      best = d;
      nearest = w;
    }
  }
  if (!found)
    return Point_2((a.x() + v.x() + b.x()) / 3, (a.y() + v.y() + b.y()) / 3);
  return CGAL::midpoint(v, nearest);
}

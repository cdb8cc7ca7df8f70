/*
 * Small builders of test geometry. rectangle goes through make_polygon, and each of the others
 * wraps one constructor or library call.
 */
#include "tests/support/shapes.h"

Polygon_2 make_polygon(std::initializer_list<Point_2> points) {
  return Polygon_2(points.begin(), points.end());
}

Polygon_2 rectangle(const Number_type& x0, const Number_type& y0,
                    const Number_type& x1, const Number_type& y1) {
  return make_polygon(
      {Point_2(x0, y0), Point_2(x1, y0), Point_2(x1, y1), Point_2(x0, y1)});
}

Polygon_2 reversed(Polygon_2 polygon) {
  polygon.reverse_orientation();
  return polygon;
}

Segment_2 seg(const Number_type& x0, const Number_type& y0,
              const Number_type& x1, const Number_type& y1) {
  return Segment_2(Point_2(x0, y0), Point_2(x1, y1));
}

// a is taken by value, so it can be extended and returned without touching the caller's vector.
std::vector<Segment_2> joined(std::vector<Segment_2> a,
                              const std::vector<Segment_2>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

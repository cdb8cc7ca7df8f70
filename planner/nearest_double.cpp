/*
 * Rounds exact rationals to doubles through the interval that CGAL::to_interval encloses them in:
 * the nearer bound wins, a tie goes to the even one. is_double_point tests the same enclosure for
 * width zero.
 */
#include "planner/nearest_double.h"

#include <cstdint>
#include <cstring>
#include <utility>

double nearest_double(const Number_type& x) {
  const std::pair<double, double> bounds = CGAL::to_interval(x);
  // Equal bounds mean `x` is itself a double.
  if (bounds.first == bounds.second) return bounds.first;
  const Number_type middle =
      (Number_type(bounds.first) + Number_type(bounds.second)) / 2;
  if (x < middle) return bounds.first;
  if (middle < x) return bounds.second;
  // On a tie, the bound whose lowest stored bit is zero is the even one.
  std::uint64_t bits;
  std::memcpy(&bits, &bounds.first, sizeof bits);
  return (bits & 1) == 0 ? bounds.first : bounds.second;
}

Point_2 nearest_double_point(const Point_2& p) {
  return Point_2(nearest_double(p.x()), nearest_double(p.y()));
}

bool is_double_point(const Point_2& p) {
  const std::pair<double, double> x = CGAL::to_interval(p.x());
  const std::pair<double, double> y = CGAL::to_interval(p.y());
  return x.first == x.second && y.first == y.second;
}

#include "apps/two_robot/path_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <ostream>
#include <sstream>

namespace duoglide {

namespace {

// The double nearest to `x`, the even one of two as near. (CGAL::to_double
// of a rational may give its neighbour towards zero: 1/10 would be written
// 0.09999999999999999.)
double nearest_double(const Number_type& x) {
  const std::pair<double, double> bounds = CGAL::to_interval(x);
  if (bounds.first == bounds.second) return bounds.first;
  const Number_type middle =
      (Number_type(bounds.first) + Number_type(bounds.second)) / 2;
  if (x < middle) return bounds.first;
  if (middle < x) return bounds.second;
  std::uint64_t bits;
  std::memcpy(&bits, &bounds.first, sizeof bits);
  return (bits & 1) == 0 ? bounds.first : bounds.second;
}

// The coordinate in the stream's default form (%g) with six significant
// digits when that text reads back as the same double, else with the fewest
// digits, up to the 17 that every double needs, whose text does.
std::string coordinate_text(double x) {
  char text[32];
  for (int digits = 6; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, x);
    if (std::strtod(text, nullptr) == x) return text;
  }
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

}  // namespace

void write_path(std::ostream& out, const std::vector<Point_2>& path) {
  out << path.size() << ' ';
  for (const Point_2& p : path)
    out << coordinate_text(nearest_double(p.x())) << ' '
        << coordinate_text(nearest_double(p.y())) << std::endl;
}

std::vector<Point_2> written_points(const std::vector<Point_2>& path) {
  std::vector<Point_2> points;
  points.reserve(path.size());
  for (const Point_2& p : path)
    points.push_back(Point_2(nearest_double(p.x()), nearest_double(p.y())));
  return points;
}

std::string no_path_line(const Point_2& source, const Point_2& target) {
  std::ostringstream line;
  line << "There is no path from " << source << " to " << target;
  return line.str();
}

}  // namespace duoglide

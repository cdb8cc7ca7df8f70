#include "apps/two_robot/path_text.h"

#include "planner/nearest_double.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>

namespace duoglide {

namespace {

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

std::string coordinate_text(const Number_type& x) {
  return coordinate_text(nearest_double(x));
}

void write_path(std::ostream& out, const std::vector<Point_2>& path) {
  out << path.size() << ' ';
  for (const Point_2& p : path)
    out << coordinate_text(nearest_double(p.x())) << ' '
        << coordinate_text(nearest_double(p.y())) << std::endl;
}

std::vector<Point_2> written_points(const std::vector<Point_2>& path) {
  std::vector<Point_2> points;
  points.reserve(path.size());
  for (const Point_2& p : path) points.push_back(nearest_double_point(p));
  return points;
}

std::string no_path_line(const Point_2& source, const Point_2& target) {
  std::ostringstream line;
  line << "There is no path from " << source << " to " << target;
  return line.str();
}

}  // namespace duoglide

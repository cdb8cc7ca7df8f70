#include "apps/two_robot/path_text.h"

#include <CGAL/Simple_cartesian.h>

#include <ostream>
#include <sstream>

namespace duoglide {

void write_path(std::ostream& out, const std::vector<Point_2>& path) {
  typedef CGAL::Simple_cartesian<double>::Point_2 Double_point;
  out << path.size() << ' ';
  for (const Point_2& p : path)
    out << Double_point(CGAL::to_double(p.x()), CGAL::to_double(p.y()))
        << std::endl;
}

std::string no_path_line(const Point_2& source, const Point_2& target) {
  std::ostringstream line;
  line << "There is no path from " << source << " to " << target;
  return line.str();
}

}  // namespace duoglide

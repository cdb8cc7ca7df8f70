#ifndef GLIDE_APPS_TWO_ROBOT_PATH_TEXT_H
#define GLIDE_APPS_TWO_ROBOT_PATH_TEXT_H

// Duoglide's path text and its no-path line.

#include "planner/kernel.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace duoglide {

// The count, one blank, then each point as "x y" in doubles with the
// stream's default six significant digits, each followed by std::endl.
void write_path(std::ostream& out, const std::vector<Point_2>& path);

// "There is no path from <s> to <t>" with the points as exact rationals.
std::string no_path_line(const Point_2& source, const Point_2& target);

}  // namespace duoglide

#endif

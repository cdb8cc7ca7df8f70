#ifndef GLIDE_APPS_TWO_ROBOT_PATH_TEXT_H
#define GLIDE_APPS_TWO_ROBOT_PATH_TEXT_H

// Duoglide's path text and its no-path line.

#include "planner/kernel.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace duoglide {

// The count, one blank, then each point as "x y", each followed by
// std::endl. A coordinate is the double nearest to it, written as the
// stream's default six significant digits give it when that text reads back
// as the same double, else with the fewest more digits that do: the text
// reads back as the planned path wherever its points are doubles.
void write_path(std::ostream& out, const std::vector<Point_2>& path);

// The path as its text reads back: every coordinate the double that
// write_path writes for it.
std::vector<Point_2> written_points(const std::vector<Point_2>& path);

// The text of the double nearest to `x`, as write_path writes it.
std::string coordinate_text(const Number_type& x);

// "There is no path from <s> to <t>" with the points as exact rationals.
std::string no_path_line(const Point_2& source, const Point_2& target);

}  // namespace duoglide

#endif

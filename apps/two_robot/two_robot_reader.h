#ifndef GLIDE_APPS_TWO_ROBOT_TWO_ROBOT_READER_H
#define GLIDE_APPS_TWO_ROBOT_TWO_ROBOT_READER_H

// Duoglide's problem reader: doubles for vertices, the room only when
// `has_room` (globals.h) is set, any stream.

#include "planner/kernel.h"
#include "planner/problem_input.h"

#include <iosfwd>
#include <vector>

namespace duoglide {

// Empties `polygon`, reads a count and that many points whose coordinates
// are doubles, each converted exactly to a rational. A point that cannot be
// read is appended as the origin.
std::istream& read_double_polygon(std::istream& in, Polygon_2& polygon);

// Reads one problem: the room (only when `has_room`), the obstacle count and
// each obstacle's point set (stored as its counter-clockwise hull, appended
// to `obstacles`), the robot, and the source and target as exact rationals.
// Nothing after the target's y is read. A text that ends early leaves the
// remaining items empty, and the points where they were.
void read_input(std::istream& in, Polygon_2& room,
                std::vector<Polygon_2>& obstacles, Polygon_2& robot,
                Point_2& source, Point_2& target);
// The same, and tells the caller where the text held something that is not
// a number of the expected form: returns false with the first such place in
// `issue`, true when the text was readable (also when it merely ended early).
bool read_input(std::istream& in, Polygon_2& room,
                std::vector<Polygon_2>& obstacles, Polygon_2& robot,
                Point_2& source, Point_2& target, Read_issue& issue);

}  // namespace duoglide

#endif

/*
 * Reads one problem through a single Problem_text wrapper over the stream: the room (only when
 * has_room is set), the obstacles, the robot, then source and target. The wrapper keeps the first
 * unreadable place, which the bool overload copies into issue.
 */
#include "apps/two_robot/two_robot_reader.h"
#include "apps/two_robot/globals.h"

#include "planner/problem_text.h"

#include <istream>

namespace duoglide {

std::istream& read_double_polygon(std::istream& in, Polygon_2& polygon) {
  Problem_text text(in);
  read_polygon(text, polygon, "the polygon", true);
  return in;
}

bool read_input(std::istream& in, Polygon_2& room,
                std::vector<Polygon_2>& obstacles, Polygon_2& robot,
                Point_2& source, Point_2& target, Read_issue& issue) {
  Problem_text text(in);
  if (has_room) read_polygon(text, room, "the room", true);
  read_obstacles(text, obstacles, true);
  read_polygon(text, robot, "the robot", true);
  text.read_exact_point(source, "the source");
  text.read_exact_point(target, "the target");
  if (!text.has_issue()) return true;
  issue = text.issue();
  return false;
}

void read_input(std::istream& in, Polygon_2& room,
                std::vector<Polygon_2>& obstacles, Polygon_2& robot,
                Point_2& source, Point_2& target) {
  // The issue is thrown away, so here a malformed text and a short one look alike.
  Read_issue ignored;
  read_input(in, room, obstacles, robot, source, target, ignored);
}

}  // namespace duoglide

/*
 * Reads a problem through Duoglide's own reader, which decides on the room from a global flag. The
 * flag is set only for this read, and the results are copied into a Problem_input.
 */
#include "tests/support/duoglide_reading.h"

#include "apps/two_robot/globals.h"
#include "apps/two_robot/two_robot_reader.h"

#include <istream>
#include <vector>

Problem_input read_as_duoglide(std::istream& in, bool room) {
  Polygon_2 room_polygon, robot;
  std::vector<Polygon_2> obstacles;
  Point_2 source(0, 0), target(0, 0);
  duoglide::has_room = room;
  duoglide::read_input(in, room_polygon, obstacles, robot, source, target);
  // Reset so later readers start without a room.
  duoglide::has_room = false;
  Problem_input problem;
  problem.set_room(room_polygon);
  problem.set_obstacles(obstacles);
  problem.set_robot(robot);
  problem.set_source(source);
  problem.set_target(target);
  return problem;
}

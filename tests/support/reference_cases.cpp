/*
 * Lists the reference cases and turns each into a text record of the planner's results. The cases
 * are generated problems, one per robot, room, seed and obstacle count plus two without a room,
 * followed by every problem file read in three text formats. case_record reads or generates the
 * input, runs plan_steps, and writes the messages, digests of both arrangements, the path and a
 * smoothed path; write_reference_record puts a header before all records.
 */
#include "tests/support/reference_cases.h"

#include "apps/two_robot/globals.h"
#include "apps/two_robot/smooth_path.h"
#include "apps/two_robot/two_robot_reader.h"
#include "bench/arrangement_digest.h"
#include "bench/result_record.h"
#include "planner/input_checks.h"
#include "planner/planning_steps.h"
#include "planner/problem_input.h"
#include "tests/support/problem_files.h"

#include <CGAL/Random.h>
#include <CGAL/exceptions.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace {

// One problem as the planner gets it.
struct Plan_input {
  Polygon_2 room;
  std::vector<Polygon_2> obstacles;
  Polygon_2 robot;
  Point_2 source, target;
};

Plan_input from_problem(const Problem_input& p) {
  return Plan_input{p.get_room(), p.get_obstacles(), p.get_robot(),
                    p.get_source(), p.get_target()};
}

// False when the file does not read cleanly in that format or holds input
// that the planner turns away.
bool read_case_file(const Reference_case& c, Plan_input& in) {
  std::ifstream file(c.file);
  if (!file) return false;
  if (c.format == Text_format::exact) {
    Read_report report;
    in = from_problem(read_problem(file, report));
    // A problem the reader reports any issue with counts as unreadable, even though `in` has been
    // filled.
    if (report.has_issue) return false;
  } else {
    // The global room flag is set only around the read and cleared after it, clean or not, so
    // later reads start without it.
    duoglide::has_room = c.format == Text_format::doubles_with_room;
    Read_issue issue;
    const bool clean = duoglide::read_input(file, in.room, in.obstacles,
                                            in.robot, in.source, in.target,
                                            issue);
    duoglide::has_room = false;
    if (!clean) return false;
  }
  // An empty description from find_input_problem is taken to mean the planner accepts the input.
  return find_input_problem(in.room, in.obstacles, in.robot, in.source,
                            in.target)
      .empty();
}

bool case_input(const Reference_case& c, Plan_input& in) {
  if (!c.generated) return read_case_file(c, in);
  in = from_problem(generate_problem(c.options));
  // drop_room clears the room to an empty polygon, which is the input of the no-room cases.
  if (c.drop_room) in.room = Polygon_2();
  return true;
}

const char* robot_name(Robot_shape r) {
  switch (r) {
    case Robot_shape::square: return "square";
    case Robot_shape::triangle: return "triangle";
    // Any other shape, here l_shape, is named l.
    default: return "l";
  }
}

const char* room_name(Room_shape r) {
  switch (r) {
    case Room_shape::rectangle: return "rectangle";
    case Room_shape::notched: return "notched";
    default: return "walled";
  }
}

// 3 robots × 3 rooms × 2 seeds × 3 counts give 54 cases, named like square-rectangle-k4-seed1; two
// no-room cases follow.
std::vector<Reference_case> generated_cases() {
  std::vector<Reference_case> cases;
  for (Robot_shape robot :
       {Robot_shape::square, Robot_shape::triangle, Robot_shape::l_shape})
    for (Room_shape room :
         {Room_shape::rectangle, Room_shape::notched, Room_shape::walled})
      for (unsigned seed : {1u, 2u})
        for (int k : {4, 16, 40}) {
          Reference_case c;
          c.generated = true;
          c.options.obstacles = k;
          c.options.seed = seed;
          c.options.robot = robot;
          c.options.room = room;
          // Obstacles across the walls and at the doors cut the free
          // regions' edges and narrow the passages.
          if (room == Room_shape::notched) c.options.across_walls = 0.3;
          if (room == Room_shape::walled) {
            c.options.walls = 2;
            c.options.near_doors = 0.3;
          }
          c.name = std::string(robot_name(robot)) + "-" + room_name(room) +
                   "-k" + std::to_string(k) + "-seed" + std::to_string(seed);
          cases.push_back(c);
        }
  // Without a room (Duoglide without its room option), bounded faces
  // between obstacles are free space.
  for (int k : {16, 40}) {
    Reference_case c;
    c.generated = true;
    c.options.obstacles = k;
    // Robot, room and the other options keep their defaults; only the seed and the count are set.
    c.options.seed = 3;
    c.drop_room = true;
    c.name = "square-no-room-k" + std::to_string(k) + "-seed3";
    cases.push_back(c);
  }
  return cases;
}

std::vector<Reference_case> file_cases(const std::string& fixtures,
                                       const std::string& examples) {
  const std::vector<std::string> files =
      problem_files_in({fixtures.c_str(), examples.c_str()});
  std::vector<Reference_case> cases;
  for (const std::string& file : files) {
    const std::string base = std::filesystem::path(file).filename().string();
    const std::string dir =
        std::filesystem::path(file).parent_path().filename().string();
    // Each file gives three cases; for example, examples/maze.txt read as doubles with the room
    // option is named examples/maze.txt-doubles-room.
    for (Text_format format :
         {Text_format::exact, Text_format::doubles_with_room,
          Text_format::doubles_without_room}) {
      Reference_case c;
      c.file = file;
      c.format = format;
      c.name = dir + "/" + base +
               (format == Text_format::exact ? "-exact"
                : format == Text_format::doubles_with_room
                    ? "-doubles-room"
                    : "-doubles");
      cases.push_back(c);
    }
  }
  return cases;
}


}  // namespace

std::vector<Reference_case> reference_cases(const std::string& fixtures,
                                            const std::string& examples) {
  // Generated cases come first and file cases after, in sorted path order, so the record's order
  // is fixed.
  std::vector<Reference_case> cases = generated_cases();
  for (const Reference_case& c : file_cases(fixtures, examples))
    cases.push_back(c);
  return cases;
}

std::string case_record(const Reference_case& c) {
  std::ostringstream out;
  out << "case " << c.name << '\n';
  Plan_input in;
  // An unreadable case still writes its name and one line, so it keeps its place in the record.
  if (!case_input(c, in)) {
    out << "unreadable\n";
    return out.str();
  }
  Planning_steps steps;
  std::ostringstream messages;
  try {
    plan_steps(in.robot, in.obstacles, in.room, in.source, in.target,
               messages, steps);
  } catch (const CGAL::Failure_exception&) {
    out << "refused by the geometry library\n";
    return out.str();
  }
  std::string text = messages.str();
  // Newlines become '|' so that all messages fit on one record line.
  for (char& ch : text)
    if (ch == '\n') ch = '|';
  out << "messages " << text << '\n';
  out << "undecomposed " << arrangement_digest(steps.undecomposed) << '\n';
  out << "decomposed " << arrangement_digest(steps.arrangement) << '\n';
  write_points(out, "path", steps.path);
  std::vector<Point_2> smoothed = steps.path;
  // A path of fewer than two points is written as it is.
  if (smoothed.size() >= 2) {
    // A fresh generator seeded with 1 for each case, so the draws smoothing receives do not depend
    // on earlier cases.
    CGAL::Random random(1);
    duoglide::smooth_path(smoothed, steps.undecomposed, random);
  }
  write_points(out, "smoothed", smoothed);
  return out.str();
}

void write_reference_record(std::ostream& out,
                            const std::vector<Reference_case>& cases) {
  out << "# Planning results of the reference cases (reference_paths_test).\n"
         "# Rewrite only on purpose: see the head of that test.\n";
  for (const Reference_case& c : cases) out << case_record(c);
}

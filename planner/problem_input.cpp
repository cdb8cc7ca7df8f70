/*
 * Reading a problem file runs as Problem_reader::read, then open_problem_file, then read_problem.
 * read_problem reads the room, the obstacles, the robot, the source and the target in that order
 * through one Problem_text, and puts the scanner's first issue into the report.
 * Read_report::message turns the report into the user's line.
 */
#include "planner/problem_input.h"

#include "planner/problem_text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

// Source and target start at the origin, so a text that ends before them leaves them there.
Problem_input::Problem_input()
    : source(CGAL::ORIGIN), target(CGAL::ORIGIN) {}

Problem_input::Problem_input(const Problem_input& other) = default;

Problem_input::~Problem_input() = default;

bool operator==(const Problem_input& a, const Problem_input& b) {
  return a.get_room() == b.get_room() && a.get_obstacles() == b.get_obstacles() &&
         a.get_robot() == b.get_robot() && a.get_source() == b.get_source() &&
         a.get_target() == b.get_target();
}

// Gives an empty string when the file opened and no token was unreadable.
std::string Read_report::message(const std::string& source_name) const {
  if (!opened)
    return "cannot open the input file \"" + source_name + "\"" +
           (error != 0 ? std::string(": ") + std::strerror(error) : "");
  if (!has_issue) return "";
  return source_name + ":" + std::to_string(issue.line) + ":" +
         std::to_string(issue.column) + ": cannot read " + issue.item + ": " +
         issue.what;
}

Problem_reader::Problem_reader(const std::string& file_name)
    : file_name(file_name) {}

Problem_input Problem_reader::read() const {
  Read_report report;
  return read(report);
}

bool open_problem_file(const std::string& file_name, std::ifstream& in,
                       Read_report& report) {
  report.opened = false;
  report.error = 0;
  std::error_code ignored;
  // The error code is ignored; a path that cannot be inspected falls through to open, which
  // reports its own errno.
  if (std::filesystem::is_directory(file_name, ignored)) {
    report.error = EISDIR;
    return false;
  }
  // Cleared so that a failed open that sets no errno leaves error 0, and the message gives no
  // reason.
  errno = 0;
  in.open(file_name.c_str());
  if (!in.is_open()) {
    report.error = errno;
    return false;
  }
  // Forces a first read. A file that opens but cannot be read turns bad here, while an empty file
  // only reaches eof and counts as opened.
  in.peek();
  if (in.bad()) {
    report.error = errno;
    in.close();
    return false;
  }
  report.opened = true;
  return true;
}

Problem_input Problem_reader::read(Read_report& report) const {
  report = Read_report();
  std::ifstream in;
  if (!open_problem_file(file_name, in, report)) return Problem_input();
  Problem_input input = read_problem(in, report);
  // A read error mid-file discards the partial input and reports the file as not opened.
  if (in.bad()) {
    report.opened = false;
    return Problem_input();
  }
  return input;
}

Problem_input read_problem(std::istream& in, Read_report& report) {
  Problem_input input;
  Problem_text text(in);
  Polygon_2 room;
  read_polygon(text, room, "the room", false);
  input.set_room(room);

  std::vector<Polygon_2> obstacles;
  read_obstacles(text, obstacles, false);
  input.set_obstacles(obstacles);

  Polygon_2 robot;
  read_polygon(text, robot, "the robot", false);
  input.set_robot(robot);

  Point_2 source(CGAL::ORIGIN);
  text.read_exact_point(source, "the source");
  input.set_source(source);

  Point_2 target(CGAL::ORIGIN);
  text.read_exact_point(target, "the target");
  input.set_target(target);

  report.has_issue = text.has_issue();
  report.issue = text.issue();
  return input;
}

std::istream& read_polygon(std::istream& in, Polygon_2& polygon) {
  Problem_text text(in);
  read_polygon(text, polygon, "the polygon", false);
  return in;
}

Polygon_2 translate_polygon(const Polygon_2& polygon, const Vector_2& v) {
  Polygon_2 moved;
  for (auto it = polygon.vertices_begin(); it != polygon.vertices_end(); ++it)
    moved.push_back(*it + v);
  return moved;
}

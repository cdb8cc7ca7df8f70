#ifndef GLIDE_PLANNER_PROBLEM_INPUT_H
#define GLIDE_PLANNER_PROBLEM_INPUT_H

#include "planner/kernel.h"

#include <fstream>
#include <iosfwd>
#include <string>
#include <vector>

// One planning problem as read: the room, the obstacles (convex hulls,
// counter-clockwise), the robot relative to its reference point, and the
// source and target positions of that reference point.
class Problem_input {
public:
  Problem_input();
  Problem_input(const Problem_input& other);
  Problem_input& operator=(const Problem_input& other) = default;
  ~Problem_input();

  const Polygon_2& get_room() const { return room; }
  const std::vector<Polygon_2>& get_obstacles() const { return obstacles; }
  const Polygon_2& get_robot() const { return robot; }
  const Point_2& get_source() const { return source; }
  const Point_2& get_target() const { return target; }

  void set_room(const Polygon_2& r) { room = r; }
  void set_obstacles(const std::vector<Polygon_2>& o) { obstacles = o; }
  void set_robot(const Polygon_2& r) { robot = r; }
  void set_source(const Point_2& p) { source = p; }
  void set_target(const Point_2& p) { target = p; }

private:
  Polygon_2 room;
  std::vector<Polygon_2> obstacles;
  Polygon_2 robot;
  Point_2 source;
  Point_2 target;
};

bool operator==(const Problem_input& a, const Problem_input& b);

// What a reader found wrong with a problem text, beyond a text that merely
// ends early (which keeps the reader's defaults). `item` names what was
// expected ("the robot's vertex 3"), `what` the fault, and `line`/`column`
// (1-based) where the offending token starts.
struct Read_issue {
  std::string item;
  std::string what;
  int line = 0;
  int column = 0;
};

// The outcome of reading one problem file.
struct Read_report {
  bool opened = false;      // false: the file could not be opened or read
  int error = 0;            // then the system's error number, when it gave one
  bool has_issue = false;   // true: `issue` holds the first unreadable token
  Read_issue issue;
  // One line for the user: "<file>:<line>:<column>: cannot read <item>: <what>",
  // or that the file cannot be opened, with the system's reason.
  std::string message(const std::string& source_name) const;
};

// Opens the problem file `file_name` for reading into `in`, as both
// programs do: a directory, which opens as a stream that cannot be read, and
// a file whose first read fails count as not opened. Sets `report.opened`,
// and `report.error` to the system's reason when it gives one.
bool open_problem_file(const std::string& file_name, std::ifstream& in,
                       Read_report& report);

// Reads problem files in the exact text format: counts as int, numbers as
// exact rationals.
class Problem_reader {
public:
  explicit Problem_reader(const std::string& file_name);

  // Reads the named file anew on each call. A file that cannot be opened
  // gives the default record.
  Problem_input read() const;
  // The same, and tells the caller what went wrong.
  Problem_input read(Read_report& report) const;

private:
  std::string file_name;
};

// Reads one problem in the exact text format from `in` (Problem_reader's
// work, for any stream). `report.opened` is left as it is.
Problem_input read_problem(std::istream& in, Read_report& report);

// Empties `polygon`, reads a count and that many exact points into it.
// A point that cannot be read is appended as the origin.
std::istream& read_polygon(std::istream& in, Polygon_2& polygon);

// Every vertex moved by `v`, order kept.
Polygon_2 translate_polygon(const Polygon_2& polygon, const Vector_2& v);

#endif

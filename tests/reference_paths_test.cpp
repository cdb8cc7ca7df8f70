// Planning results held against a stored record: for generated problems of
// every robot and room shape and for every problem file of the tests and the
// examples that reads cleanly, the decomposed arrangement (as a digest of its
// edges, face flags and cell means), the path and the smoothed path, point
// for point as exact rationals, and the messages of the run.
//
// The record, fixtures/reference_paths.txt, is rewritten on purpose only:
//
//   GLIDE_WRITE_REFERENCE_PATHS=tests/fixtures/reference_paths.txt
//   build/tests/reference_paths_test --gtest_filter='*Write*'
//
// (the variable set for that one run).

#include "apps/two_robot/plan_convex.h"
#include "bench/problem_generator.h"
#include "planner/arrangement_digest.h"
#include "planner/input_checks.h"
#include "planner/planning_steps.h"
#include "planner/problem_input.h"
#include "planner/result_record.h"
#include "tests/support/problem_files.h"

#include <CGAL/Random.h>
#include <CGAL/exceptions.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const reference_file = GLIDE_FIXTURES "/reference_paths.txt";

// One problem as the planner gets it.
struct Plan_input {
  Polygon_2 room;
  std::vector<Polygon_2> obstacles;
  Polygon_2 robot;
  Point_2 source, target;
};

enum class Text_format { exact, doubles_with_room, doubles_without_room };

struct Reference_case {
  std::string name;
  // A generated problem, or a problem file read in `format`.
  bool generated = false;
  Generator_options options;
  bool drop_room = false;
  std::string file;
  Text_format format = Text_format::exact;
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
    if (report.has_issue) return false;
  } else {
    duoglide::has_room = c.format == Text_format::doubles_with_room;
    Read_issue issue;
    const bool clean = duoglide::read_input(file, in.room, in.obstacles,
                                            in.robot, in.source, in.target,
                                            issue);
    duoglide::has_room = false;
    if (!clean) return false;
  }
  return find_input_problem(in.room, in.obstacles, in.robot, in.source,
                            in.target)
      .empty();
}

bool case_input(const Reference_case& c, Plan_input& in) {
  if (!c.generated) return read_case_file(c, in);
  in = from_problem(generate_problem(c.options));
  if (c.drop_room) in.room = Polygon_2();
  return true;
}

// Everything a run gives that must not change, as text.
std::string case_record(const Reference_case& c) {
  std::ostringstream out;
  out << "case " << c.name << '\n';
  Plan_input in;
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
  for (char& ch : text)
    if (ch == '\n') ch = '|';
  out << "messages " << text << '\n';
  out << "undecomposed " << arrangement_digest(steps.undecomposed) << '\n';
  out << "decomposed " << arrangement_digest(steps.arrangement) << '\n';
  write_points(out, "path", steps.path);
  std::vector<Point_2> smoothed = steps.path;
  if (smoothed.size() >= 2) {
    CGAL::Random random(1);
    duoglide::smooth_path(smoothed, steps.undecomposed, random);
  }
  write_points(out, "smoothed", smoothed);
  return out.str();
}

const char* robot_name(Robot_shape r) {
  switch (r) {
    case Robot_shape::square: return "square";
    case Robot_shape::triangle: return "triangle";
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
    c.options.seed = 3;
    c.drop_room = true;
    c.name = "square-no-room-k" + std::to_string(k) + "-seed3";
    cases.push_back(c);
  }
  return cases;
}

std::vector<Reference_case> file_cases() {
  const std::vector<std::string> files =
      problem_files_in({GLIDE_FIXTURES, GLIDE_EXAMPLES});
  std::vector<Reference_case> cases;
  for (const std::string& file : files) {
    const std::string base = std::filesystem::path(file).filename().string();
    const std::string dir =
        std::filesystem::path(file).parent_path().filename().string();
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

std::vector<Reference_case> all_cases() {
  std::vector<Reference_case> cases = generated_cases();
  for (const Reference_case& c : file_cases()) cases.push_back(c);
  return cases;
}

// The stored records, by case name.
const std::map<std::string, std::string>& stored_records() {
  static const std::map<std::string, std::string> records = [] {
    std::ifstream in(reference_file);
    return read_records(in, "case ");
  }();
  return records;
}

class ReferencePathsTest : public ::testing::TestWithParam<Reference_case> {};

TEST_P(ReferencePathsTest, PlansExactlyAsRecorded) {
  const Reference_case& c = GetParam();
  const auto& records = stored_records();
  const auto found = records.find(c.name);
  // A problem file added after the record was written has no record yet.
  if (found == records.end() && !c.generated)
    GTEST_SKIP() << "no record for " << c.name << " yet";
  ASSERT_NE(found, records.end()) << "no record for " << c.name << " in "
                                  << reference_file;
  const std::string actual = case_record(c);
  EXPECT_EQ(first_difference(found->second, actual), "");
}

std::string case_name(const ::testing::TestParamInfo<Reference_case>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferencePathsTest,
                         ::testing::ValuesIn(all_cases()), case_name);

// Every record belongs to a case of the list, so that no case drops out of
// the comparison unnoticed (a renamed or lost file, a changed case list).
TEST(ReferencePaths, EveryRecordHasItsCase) {
  std::set<std::string> names;
  for (const Reference_case& c : all_cases()) names.insert(c.name);
  for (const auto& record : stored_records())
    EXPECT_EQ(names.count(record.first), 1u)
        << "recorded case " << record.first << " is not planned any more";
  EXPECT_FALSE(stored_records().empty()) << "no records in " << reference_file;
}

// Writes the record anew from the current build when asked to.
TEST(ReferencePaths, WriteRecordOnRequest) {
  const char* target = std::getenv("GLIDE_WRITE_REFERENCE_PATHS");
  if (target == nullptr || *target == '\0')
    GTEST_SKIP() << "set GLIDE_WRITE_REFERENCE_PATHS to rewrite the record";
  std::ofstream out(target);
  out << "# Planning results of the reference cases (reference_paths_test).\n"
         "# Rewrite only on purpose: see the head of that test.\n";
  for (const Reference_case& c : all_cases()) out << case_record(c);
  ASSERT_TRUE(static_cast<bool>(out)) << "cannot write " << target;
}

}  // namespace

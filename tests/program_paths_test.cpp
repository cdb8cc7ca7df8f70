// The built programs on small problem files whose answers depend on the
// whole road from text to text: Duoglide's path text, read back, must be the
// planned path to the last bit, start at the source and end at the target
// exactly, and pass the exact collision check; a source or target where two
// parts of the free space touch lies in both; without a room only what the
// obstacles enclose is free. Sologlide answers the same problems.

#include "planner/problem_input.h"
#include "tests/support/collision_check.h"
#include "tests/support/duoglide_reading.h"
#include "tests/support/free_space.h"
#include "tests/support/path_text_reading.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The text with the 1-based line `line` replaced by `replacement`.
std::string with_line(const std::string& text, int line,
                      const std::string& replacement) {
  std::istringstream in(text);
  std::ostringstream out;
  std::string current;
  for (int n = 1; std::getline(in, current); ++n)
    out << (n == line ? replacement : current) << '\n';
  return out.str();
}

// A problem text as Duoglide reads it.
Problem_input read_problem_text(const std::string& text, bool room) {
  std::istringstream in(text);
  return read_as_duoglide(in, room);
}

// The points of a path text, each coordinate the double it reads as, made
// exact; false when the text is not a path text.
bool read_exact_path(const std::string& text, std::vector<Point_2>& points) {
  std::vector<std::pair<double, double>> doubles;
  if (!read_path_text(text, doubles)) return false;
  points.clear();
  for (const auto& p : doubles) points.push_back(Point_2(p.first, p.second));
  return true;
}

struct Path_case {
  const char* name;
  const char* fixture;
  bool room;                                        // Duoglide's -R
  std::vector<std::pair<int, std::string>> lines;  // lines replaced
};

const Path_case path_cases[] = {
    {"large coordinates", "large_coordinates.txt", true, {}},
    {"source at a pinch point", "pinch_point.txt", true, {}},
    {"target at a pinch point", "pinch_point.txt", true, {{6, "8 2"}, {7, "5 5"}}},
    {"source at a pinch point, target in the other part", "pinch_point.txt",
     true, {{7, "2 8"}}},
    {"closed ring without a room", "duoglide_ring.txt", false, {}},
};

std::string case_text(const Path_case& c) {
  std::string text = file_text(std::string(GLIDE_FIXTURES) + "/" + c.fixture);
  for (const auto& line : c.lines) text = with_line(text, line.first, line.second);
  return text;
}

TEST(ProgramPaths, DuoglideWritesTheClearPathFromSourceToTarget) {
  const std::string duoglide = programs_dir() + "/duoglide";
  if (programs_dir().empty())
    GTEST_SKIP() << "GLIDE_BIN does not name the programs' directory";
  // Under ctest GLIDE_BIN is set: a program that is not there is a fault.
  ASSERT_TRUE(executable(duoglide))
      << "duoglide is not built in " << programs_dir();
  Temporary_directory dir;
  ASSERT_FALSE(dir.path().empty());
  for (const Path_case& c : path_cases) {
    const std::string text = case_text(c);
    const std::string file = dir.write("problem.txt", text);
    const Problem_input problem = read_problem_text(text, c.room);
    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (smooth ? ", smoothed" : ""));
      std::vector<std::string> args = {duoglide, "-I", file};
      if (c.room) args.push_back("-R");
      if (smooth) args.push_back("-S");
      Started_program run(args, "", dir.path());
      ASSERT_TRUE(run.wait_for_exit(60)) << "duoglide still runs";
      EXPECT_EQ(run.exit_code(), 0) << run.err();
      EXPECT_EQ(run.err(), "");
      std::vector<Point_2> path;
      ASSERT_TRUE(read_exact_path(run.out(), path)) << run.out();
      ASSERT_GE(path.size(), 2u) << run.out();
      EXPECT_EQ(path.front(), problem.get_source()) << run.out();
      EXPECT_EQ(path.back(), problem.get_target()) << run.out();
      EXPECT_EQ(find_path_collision(problem, path), "") << run.out();
      if (!c.room) {
        EXPECT_TRUE(enclosed_by_obstacles(problem, path)) << run.out();
      }
    }
  }
}

// Sologlide on the same kind of problems, in a window on a private screen:
// a path keeps the window open without a line; a source in no enclosed
// region (a room of no vertices: no room) gives the not-in-free-space line
// and still shows the scene.
TEST(ProgramPaths, SologlideAnswersAsDuoglide) {
  const std::string sologlide = programs_dir() + "/sologlide";
  if (programs_dir().empty())
    GTEST_SKIP() << "GLIDE_BIN does not name the programs' directory";
  // Under ctest GLIDE_BIN is set: a program that is not there is a fault.
  ASSERT_TRUE(executable(sologlide))
      << "sologlide is not built in " << programs_dir();
  Temporary_directory dir;
  ASSERT_FALSE(dir.path().empty());
  Xvfb_screen screen(dir.path());
  if (screen.display().empty()) {
    GTEST_SKIP() << "no Xvfb: Sologlide opens a window for these answers";
  }
  struct Case {
    const char* name;
    std::string text;
    const char* out;
  };
  const std::string two_bars =
      "0\n" + file_text(std::string(GLIDE_FIXTURES) + "/two_bars.txt");
  const std::string open_ring =
      "0\n" + file_text(std::string(GLIDE_FIXTURES) + "/open_ring.txt");
  const Case cases[] = {
      {"source at a pinch point", case_text(path_cases[1]), ""},
      {"target at a pinch point", case_text(path_cases[2]), ""},
      {"two bars without a room", two_bars,
       "Source or target are not in free space!\n"},
      {"open ring without a room", open_ring,
       "Source or target are not in free space!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.write("problem.txt", c.text);
    Started_program run({sologlide, "-I", file}, screen.display(), dir.path());
    EXPECT_TRUE(run.wait_until_idle(60))
        << "sologlide did not keep its window open: exit code "
        << run.exit_code() << "\n" << run.out() << run.err();
    EXPECT_EQ(run.out(), c.out);
    EXPECT_EQ(run.err(), "");
  }
}

}  // namespace

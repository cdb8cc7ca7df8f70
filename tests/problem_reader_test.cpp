// The exact problem reader: number forms, layouts, hulls, counts, defaults,
// and the report of files that cannot be opened or read.

#include "planner/problem_input.h"
#include "planner/problem_text.h"
#include "tests/support/shapes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Makes a unique file from the XXXXXX template, closes the descriptor and writes the text through
// a binary stream, so bytes such as \r and NUL reach the reader as given; the caller removes the
// file.
std::string write_temp(const std::string& text) {
  char name[] = "/tmp/glide_reader_XXXXXX";
  int fd = mkstemp(name);
  // A failed mkstemp only records a test failure; the function still goes on and returns the name.
  EXPECT_GE(fd, 0);
  close(fd);
  std::ofstream out(name, std::ios::binary);
  out << text;
  return name;
}

// Writes the text to a temporary file, reads it with Problem_reader, deletes the file, and copies
// the report out only when report is non-null, so callers that ignore issues can leave it out.
Problem_input read_text(const std::string& text, Read_report* report = nullptr) {
  std::string name = write_temp(text);
  Read_report r;
  Problem_input input = Problem_reader(name).read(r);
  std::remove(name.c_str());
  if (report) *report = r;
  return input;
}

// The one-line message of reading `text` from the file p.txt; empty when
// the text has no issue.
std::string message_of(const std::string& text) {
  Read_report report;
  read_text(text, &report);
  return report.has_issue ? report.message("p.txt") : "";
}

// Builds an exact number from its text, e.g. q("3/4"), so expected values such as one tenth are
// never rounded through a double.
Number_type q(const char* text) { return Number_type(std::string(text)); }

// In reading order: a 10 by 10 room, an obstacle count of 1, a 2 by 2 square obstacle, a
// unit-square robot, the source (1,1) and the target (8,8).
const char* square_problem =
    "4 0 0 10 0 10 10 0 10\n"
    "1\n"
    "4 4 4 6 4 6 6 4 6\n"
    "4 0 0 1 0 1 1 0 1\n"
    "1 1\n"
    "8 8\n";

}  // namespace

TEST(ProblemReader, ReadsEveryItemOfAProblem) {
  Read_report report;
  Problem_input p = read_text(square_problem, &report);
  EXPECT_TRUE(report.opened);
  EXPECT_FALSE(report.has_issue);
  EXPECT_EQ(p.get_room(), make_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  ASSERT_EQ(p.get_obstacles().size(), 1u);
  EXPECT_EQ(p.get_obstacles()[0], make_polygon({{4, 4}, {6, 4}, {6, 6}, {4, 6}}));
  EXPECT_EQ(p.get_robot(), make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(p.get_source(), Point_2(1, 1));
  EXPECT_EQ(p.get_target(), Point_2(8, 8));
}

// The same tokens are laid out five ways: on one line, with CRLF ends, one token per line, without
// the final newline and with tabs; each must read equal to the original with no issue.
TEST(ProblemReader, LayoutDoesNotMatter) {
  Problem_input lines = read_text(square_problem);
  std::string one_line = square_problem;
  for (char& c : one_line)
    if (c == '\n') c = ' ';
  std::string crlf;
  for (char c : std::string(square_problem)) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::string item_a_line;
  // Each space becomes a newline, so every number stands alone on its own line.
  for (char c : std::string(square_problem)) item_a_line += (c == ' ') ? '\n' : c;
  std::string no_final_newline = std::string(square_problem);
  // Drops the final newline, so the target's last number ends at the end of the file.
  no_final_newline.pop_back();
  std::string tabs = one_line;
  for (char& c : tabs)
    if (c == ' ') c = '\t';

  for (const std::string& text : {one_line, crlf, item_a_line, no_final_newline, tabs}) {
    Read_report report;
    EXPECT_TRUE(read_text(text, &report) == lines) << text;
    EXPECT_FALSE(report.has_issue) << text;
  }
}

// Each text gets a following " 0" so it is read as the x of a point; the exact reader turns
// decimals and exponents into fractions, e.g. "2.e-1" is 2/10 = 1/5, and a sign may stand apart
// from its digits, as in "+ 3".
TEST(ProblemReader, ExactNumberForms) {
  struct Case {
    const char* text;
    const char* value;
  } cases[] = {
      {"3", "3"},       {"-3", "-3"},     {"+ 3", "3"},   {"- 3", "-3"},
      {"3/4", "3/4"},   {"-6/8", "-3/4"}, {"0.25", "1/4"}, {".5", "1/2"},
      {"2.", "2"},      {"1.5e3", "1500"}, {"2.e-1", "1/5"}, {"0.1", "1/10"},
      {"1.25E+2", "125"}, {"-0.0", "0"},  {"007", "7"},
  };
  for (const Case& c : cases) {
    std::istringstream in(std::string(c.text) + " 0");
    Problem_text text(in);
    Point_2 p(CGAL::ORIGIN);
    EXPECT_TRUE(text.read_exact_point(p, "x")) << c.text;
    EXPECT_EQ(p.x(), q(c.value)) << c.text;
    EXPECT_FALSE(text.has_issue()) << c.text;
  }
}

// Here the text goes through a double, so "0.1" yields the double nearest one tenth; the expected
// values are doubles converted to Number_type the same way.
TEST(ProblemReader, DoubleNumberForms) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"3", 3.0},   {"-2.5", -2.5}, {"1e3", 1000.0}, {"0.1", 0.1},
               {".5", 0.5},  {"2.", 2.0},    {"1.5E-2", 0.015}};
  for (const Case& c : cases) {
    std::istringstream in(std::string(c.text) + " 0");
    Problem_text text(in);
    Point_2 p(CGAL::ORIGIN);
    EXPECT_TRUE(text.read_double_point(p, "x")) << c.text;
    EXPECT_EQ(p.x(), Number_type(c.value)) << c.text;
    EXPECT_FALSE(text.has_issue()) << c.text;
  }
  // The double nearest to one tenth is not one tenth.
  EXPECT_NE(Number_type(0.1), q("1/10"));
}

// The first read still succeeds with x = 1 while it records the issue; the read that follows is
// expected to fail.
TEST(ProblemReader, ExponentWithoutPointEndsTheNumber) {
  // As an exact number, 1e3 is 1 followed by text that is no number.
  std::istringstream in("1e3 5");
  Problem_text text(in);
  Number_type x;
  EXPECT_TRUE(text.read_exact_number(x, "the source"));
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(text.has_issue());
  EXPECT_NE(text.issue().what.find("exponent needs a decimal point"),
            std::string::npos);
  EXPECT_FALSE(text.read_exact_number(x, "the target"));
}

TEST(ProblemReader, UnreadableTokensAreRecordedWithTheirPlace) {
  struct Case {
    std::string text;
    std::string item;
    int line, column;
  } cases[] = {
      {"4 0 0 10 0 10 abc 0 10", "the room's vertex 3", 1, 15},
      {"3 0 0 1/0 0 0 1", "the room's vertex 2", 1, 7},
      {"3 0 0 1 0 0 1\n0\n3 0 0 1 0 0/0 1", "the robot's vertex 3", 3, 11},
      {"3 0 0 1 0 0 1\nx", "the obstacle count", 2, 1},
      {"3 0 0 1 0 0 1\n1 3.5 0 0", "obstacle 1's point count", 2, 4},
      {"3 0 0 1 0 0 1\n0\n3 0 0 1 0 0 1\n1 5/-0 2 2", "the source", 4, 3},
      {"3 0 0 1 0 0 1\n0\n3 0 0 1 0 0 1\n1 1 2 2e", "the target", 4, 8},
      {"99999999999 0 0", "the room's vertex count", 1, 1},
      {"3 0 0 1 0 0 1\n4333333", "the obstacle count", 2, 1},  // fuzzer: hang
      {"3 0 0 1 0 . 1", "the room's vertex 3", 1, 11},
  };
  for (const Case& c : cases) {
    Read_report report;
    read_text(c.text, &report);
    EXPECT_TRUE(report.opened);
    ASSERT_TRUE(report.has_issue) << c.text;
    EXPECT_EQ(report.issue.item, c.item) << c.text;
    EXPECT_EQ(report.issue.line, c.line) << c.text;
    EXPECT_EQ(report.issue.column, c.column) << c.text;
  }
}

// Bytes that a terminal does not show: a byte-order mark at the start of a
// file is named, control bytes inside a token are written as \xHH, in the
// exact reader and in the double reader alike.
TEST(ProblemReader, InvisibleBytesAreNamedOrEscapedInMessages) {
  using namespace std::string_literals;
  const std::string bom = "\xEF\xBB\xBF";
  const std::string rest_of_square = " 0 0 10 0 10 10 0 10\n1\n4 4 4 6 4 6 6 4 6\n"
                                     "4 0 0 1 0 1 1 0 1\n1 1\n8 8\n";
  // The fifth case keeps the first 21 characters of rest_of_square, the room's numbers and their
  // newline, so the escape bytes stand where the obstacle count is expected, at 2:1.
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"byte-order mark before the first count", bom + "4" + rest_of_square,
       "p.txt:1:1: cannot read the room's vertex count: expected a whole "
       "number, found a UTF-8 byte-order mark before \"4\" (save the text "
       "without it)"},
      {"byte-order mark alone on the first line", bom + "\n4" + rest_of_square,
       "p.txt:1:1: cannot read the room's vertex count: expected a whole "
       "number, found a UTF-8 byte-order mark (save the text without it)"},
      {"NUL inside a vertex", "4 0 0 10 0 10 t\0n 0 10"s,
       "p.txt:1:15: cannot read the room's vertex 3: expected a number, found "
       "\"t\\x00n\""},
      {"NUL right after a number", "4 0 0 10\0 0 10 10 0 10"s,
       "p.txt:1:9: cannot read the room's vertex 2: unexpected \"\\x00\" "
       "after a number"},
      {"escape and delete bytes in a count", "4" + rest_of_square.substr(0, 21) +
           "\x1b[2J\x7f",
       "p.txt:2:1: cannot read the obstacle count: expected a whole number, "
       "found \"\\x1B[2J\\x7F\""},
  };
  // message_of formats each issue as file:line:column, then "cannot read" with the item, then the
  // reason; the byte-order mark names the token after it only when that token is on the same line.
  for (const Case& c : cases) EXPECT_EQ(message_of(c.text), c.message) << c.name;

  // The double reader's forms: a byte-order mark before the obstacle count
  // of a text without a room, a NUL inside a double.
  std::istringstream without_room(bom + "1\n3 0 0 1 0 0 1\n");
  // This Problem_text reads the bare stream, so the obstacle count is the first token and the
  // byte-order mark is reported before "1".
  Problem_text doubles(without_room);
  int count = 0;
  EXPECT_FALSE(doubles.read_count(count, "the obstacle count"));
  EXPECT_EQ(doubles.issue().what,
            "expected a whole number, found a UTF-8 byte-order mark before "
            "\"1\" (save the text without it)");
  // The stream holds "1.", a NUL byte and "5 2"; the double reader returns 1 and records the NUL
  // with the digit after it as unexpected text after the number.
  std::istringstream nul_in_double("1.\0"s + "5 2");
  Problem_text double_number(nul_in_double);
  Number_type x;
  EXPECT_TRUE(double_number.read_double_number(x, "the robot's vertex 1"));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(double_number.issue().what,
            "unexpected \"\\x005\" after a number");
}

// The "1/0" fraction must become an issue at 1:7, where it starts, rather than a division by zero.
TEST(ProblemReader, ZeroDenominatorIsAnIssueNotACrash) {
  Read_report report;
  read_text("3 0 0 1/0 0 0 1 0 3 0 0 1 0 0 1 0 0 1 1", &report);
  ASSERT_TRUE(report.has_issue);
  EXPECT_NE(report.issue.what.find("zero denominator"), std::string::npos);
  EXPECT_EQ(report.message("p.txt"),
            "p.txt:1:7: cannot read the room's vertex 2: the fraction \"1/0\" "
            "has a zero denominator");
}

// Each point set follows a room count of 0 and an obstacle count of 1; whatever their order,
// repeats or inner points, the obstacle read must be the 4-vertex counter-clockwise square.
TEST(ProblemReader, ObstacleIsTheCounterClockwiseHullOfItsPoints) {
  const Polygon_2 square = make_polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  const char* sets[] = {
      "7  0 0  2 0  2 2  0 2  1 1  2 2  1 0",  // centre, repeated corner, mid-side
      "4  0 2  2 2  2 0  0 0",                 // clockwise
      "5  2 2  1 0  0 2  2 0  0 0",            // any order
  };
  for (const char* set : sets) {
    Problem_input p = read_text(std::string("0 1 ") + set + " 3 0 0 1 0 0 1 0 0 1 1");
    ASSERT_EQ(p.get_obstacles().size(), 1u) << set;
    const Polygon_2& hull = p.get_obstacles()[0];
    EXPECT_TRUE(hull.is_counterclockwise_oriented()) << set;
    EXPECT_EQ(hull.size(), 4u) << set;
    // The same cycle as the square, from whichever corner the hull starts.
    for (const Point_2& v : square.vertices())
      EXPECT_NE(std::find(hull.vertices_begin(), hull.vertices_end(), v),
                hull.vertices_end());
  }
}

TEST(ProblemReader, DegenerateObstacleSetsAreKeptWithoutOrientationTest) {
  // Empty, single and collinear sets make hulls of 0, 1 and 2 points; the
  // reader must not run the orientation test (a failed check) on them.
  Problem_input p = read_text("0 3  0  1 5 5  3 0 0 1 1 2 2  3 0 0 1 0 0 1 0 0 1 1");
  ASSERT_EQ(p.get_obstacles().size(), 3u);
  EXPECT_EQ(p.get_obstacles()[0].size(), 0u);
  EXPECT_EQ(p.get_obstacles()[1].size(), 1u);
  EXPECT_EQ(p.get_obstacles()[2].size(), 2u);
}

// Room and robot are given clockwise and, unlike obstacles, which become counter-clockwise hulls,
// must come back in the order read.
TEST(ProblemReader, ClockwiseRobotAndRoomAreKeptAsRead) {
  Problem_input p = read_text("4 0 0 0 10 10 10 10 0  0  3 0 0 0 1 1 0  1 1 2 2");
  EXPECT_EQ(p.get_room(), make_polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
  EXPECT_EQ(p.get_robot(), make_polygon({{0, 0}, {0, 1}, {1, 0}}));
}

// Zero written as 0, +0 or -0 reads no obstacles, and the robot and target that follow are still
// found in their places.
TEST(ProblemReader, CountOfZeroReadsNothing) {
  for (const char* count : {"0", "+0", "-0"}) {
    Read_report report;
    Problem_input p = read_text(std::string("3 0 0 5 0 0 5 ") + count +
                                    " 3 0 0 1 0 0 1 1 1 2 2",
                                &report);
    EXPECT_TRUE(p.get_obstacles().empty()) << count;
    EXPECT_EQ(p.get_robot().size(), 3u) << count;
    EXPECT_EQ(p.get_target(), Point_2(2, 2)) << count;
    EXPECT_FALSE(report.has_issue);
  }
}

// A negative count is refused where it stands, with the count read: taken
// as none, it would shift every later item onto the next one's numbers.
TEST(ProblemReader, NegativeCountsAreIssues) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"-1 0 3 0 0 1 0 0 1 1 1 2 2",
       "p.txt:1:1: cannot read the room's vertex count: the count \"-1\" is "
       "negative"},
      {"3 0 0 5 0 0 5\n-1\n4 1 1 2 1 2 2 1 2 3 0 0 1 0 0 1 1 1 2 2",
       "p.txt:2:1: cannot read the obstacle count: the count \"-1\" is "
       "negative"},
      {"3 0 0 5 0 0 5 1\n  -3 1 1 2 1 2 2 3 0 0 1 0 0 1 1 1 2 2",
       "p.txt:2:3: cannot read obstacle 1's point count: the count \"-3\" is "
       "negative"},
      {"3 0 0 5 0 0 5 0 -5 0 0 1 0 0 1 1 1 2 2",
       "p.txt:1:17: cannot read the robot's vertex count: the count \"-5\" is "
       "negative"},
  };
  for (const Case& c : cases) EXPECT_EQ(message_of(c.text), c.message) << c.text;
}

// A text ending early is no issue: items not reached keep their defaults, so the robot has (1,1)
// and then three (0,0) vertices, and the source and target stay at the origin.
TEST(ProblemReader, TextEndingEarlyKeepsTheDefaults) {
  Read_report report;
  // The robot's count says 4 but only one point follows.
  Problem_input p = read_text("3 0 0 5 0 0 5 0 4 1 1", &report);
  EXPECT_FALSE(report.has_issue);
  EXPECT_EQ(p.get_robot(), make_polygon({{1, 1}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(p.get_source(), Point_2(0, 0));
  EXPECT_EQ(p.get_target(), Point_2(0, 0));

  // A text that ends inside the obstacle list: the rest are empty sets.
  p = read_text("3 0 0 5 0 0 5 3 3 1 1 2 1 1 2", &report);
  ASSERT_EQ(p.get_obstacles().size(), 3u);
  EXPECT_EQ(p.get_obstacles()[0].size(), 3u);
  EXPECT_TRUE(p.get_obstacles()[1].is_empty());
  EXPECT_TRUE(p.get_obstacles()[2].is_empty());
  EXPECT_TRUE(p.get_robot().is_empty());
}

// A file that does not open leaves the record equal to a default Problem_input and opened false,
// with a message naming the path and the system's reason.
TEST(ProblemReader, MissingFileGivesTheDefaultRecordAndSaysSo) {
  Read_report report;
  Problem_input p = Problem_reader("/nonexistent/problem.txt").read(report);
  EXPECT_FALSE(report.opened);
  EXPECT_TRUE(p == Problem_input());
  EXPECT_TRUE(p.get_room().is_empty());
  EXPECT_TRUE(p.get_obstacles().empty());
  EXPECT_EQ(p.get_source(), Point_2(0, 0));
  EXPECT_EQ(report.message("/nonexistent/problem.txt"),
            "cannot open the input file \"/nonexistent/problem.txt\": No such "
            "file or directory");

  // A directory opens on this platform as a stream that cannot be read;
  // the message gives the reason as for a file that does not open.
  Problem_reader("/tmp").read(report);
  EXPECT_FALSE(report.opened);
  EXPECT_EQ(report.message("/tmp"),
            "cannot open the input file \"/tmp\": Is a directory");
}

// One reader read twice must give equal records, each with one obstacle; read is called here
// without a report.
TEST(ProblemReader, ReadingTwiceGivesEqualRecords) {
  std::string name = write_temp(square_problem);
  Problem_reader reader(name);
  Problem_input a = reader.read();
  Problem_input b = reader.read();
  std::remove(name.c_str());
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.get_obstacles().size(), 1u);
}

// read_polygon takes the count and that many vertices from the stream and replaces the earlier
// single vertex (9,9); the next token "rest" stays in the stream.
TEST(ProblemReader, StreamPolygonReader) {
  std::istringstream in("3 0 0 1 0 0 1 rest");
  Polygon_2 p = make_polygon({{9, 9}});
  read_polygon(in, p);
  EXPECT_EQ(p, make_polygon({{0, 0}, {1, 0}, {0, 1}}));
  std::string rest;
  in >> rest;
  EXPECT_EQ(rest, "rest");
}

// Translation keeps an empty polygon empty and the vertex order; e.g. (0,0),(1,0),(0,1) moved by
// (2,-1) gives (2,-1),(3,-1),(2,0), and a shift of 1/3 stays exact.
TEST(TranslatePolygon, MovesEveryVertexInOrder) {
  EXPECT_TRUE(translate_polygon(Polygon_2(), Vector_2(1, 1)).is_empty());
  EXPECT_EQ(translate_polygon(make_polygon({{0, 0}, {1, 0}, {0, 1}}), Vector_2(2, -1)),
            make_polygon({{2, -1}, {3, -1}, {2, 0}}));
  EXPECT_EQ(translate_polygon(make_polygon({{0, 0}}), Vector_2(q("1/3"), 0)),
            make_polygon({{q("1/3"), 0}}));
}

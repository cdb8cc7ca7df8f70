// Duoglide's reader: doubles for vertices and obstacle points, exact
// rationals for the source and target, the room only on request, and the
// first unreadable place reported to the caller.

#include "apps/two_robot/globals.h"
#include "apps/two_robot/two_robot_reader.h"
#include "tests/support/shapes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

Number_type q(const char* text) { return Number_type(std::string(text)); }

Point_2 pt(const char* x, const char* y) { return Point_2(q(x), q(y)); }

struct Read {
  Polygon_2 room, robot;
  std::vector<Polygon_2> obstacles;
  Point_2 source{0, 0}, target{0, 0};
  Read_issue issue;
  bool readable = false;
};

Read read_text(const std::string& text, bool room) {
  duoglide::has_room = room;
  std::istringstream in(text);
  Read r;
  r.readable = duoglide::read_input(in, r.room, r.obstacles, r.robot, r.source,
                                    r.target, r.issue);
  duoglide::has_room = false;
  return r;
}

const Point_2 origin(0, 0);

// A triangle obstacle, a triangle robot, source and target, without room.
const char* const no_room_text =
    "1  3 1 1 2 1 1 2\n"
    "3 -0.5 -0.5 0.5 -0.5 0 0.5\n"
    "1/2 3\n"
    "9 9\n";

TEST(TwoRobotReader, WithRoomReadsTheRoomFirst) {
  Read r = read_text(std::string("4  0 0 10 0 10 10 0 10\n") + no_room_text,
                     true);
  ASSERT_TRUE(r.readable);
  EXPECT_EQ(r.room, make_polygon({pt("0", "0"), pt("10", "0"), pt("10", "10"),
                             pt("0", "10")}));
  ASSERT_EQ(r.obstacles.size(), 1u);
  EXPECT_EQ(r.obstacles[0], make_polygon({pt("1", "1"), pt("2", "1"), pt("1", "2")}));
  EXPECT_EQ(r.robot, make_polygon({pt("-1/2", "-1/2"), pt("1/2", "-1/2"),
                              pt("0", "1/2")}));
  EXPECT_EQ(r.source, pt("1/2", "3"));
  EXPECT_EQ(r.target, pt("9", "9"));
}

TEST(TwoRobotReader, WithoutRoomTheTextStartsAtTheObstacleCount) {
  Read r = read_text(no_room_text, false);
  ASSERT_TRUE(r.readable);
  EXPECT_TRUE(r.room.is_empty());
  ASSERT_EQ(r.obstacles.size(), 1u);
  EXPECT_EQ(r.obstacles[0].size(), 3u);
  EXPECT_EQ(r.robot.size(), 3u);
  EXPECT_EQ(r.source, pt("1/2", "3"));
  EXPECT_EQ(r.target, pt("9", "9"));
}

TEST(TwoRobotReader, WithoutRoomARoomsVertexCountIsTheObstacleCount) {
  // "4" is taken as four obstacles; the next two zeros are two empty sets.
  Read r = read_text(std::string("4  0 0 10 0 10 10 0 10\n") + no_room_text,
                     false);
  EXPECT_TRUE(r.room.is_empty());
  ASSERT_EQ(r.obstacles.size(), 4u);
  EXPECT_TRUE(r.obstacles[0].is_empty());
  EXPECT_TRUE(r.obstacles[1].is_empty());
}

TEST(TwoRobotReader, ObstacleIsTheCounterClockwiseHullOfItsPoints) {
  const Polygon_2 square = make_polygon({pt("0", "0"), pt("2", "0"), pt("2", "2"),
                                    pt("0", "2")});
  for (const char* points :
       {"7  0 0 2 0 2 2 0 2 1 1 2 2 1 0",  // centre, repeat, side midpoint
        "4  0 0 0 2 2 2 2 0"}) {           // clockwise corners
    SCOPED_TRACE(points);
    Read r = read_text(std::string("1 ") + points + " 3 0 0 1 0 0 1 5 5 6 6",
                       false);
    ASSERT_TRUE(r.readable);
    ASSERT_EQ(r.obstacles.size(), 1u);
    EXPECT_EQ(r.obstacles[0], square);
  }
}

TEST(TwoRobotReader, RoomAndRobotKeepTheirVertexOrder) {
  Read r = read_text("4 0 0 0 10 10 10 10 0  0  3 0 0 0 1 1 0  1 1 2 2", true);
  ASSERT_TRUE(r.readable);
  EXPECT_EQ(r.room, make_polygon({pt("0", "0"), pt("0", "10"), pt("10", "10"),
                             pt("10", "0")}));
  EXPECT_TRUE(r.obstacles.empty());
  EXPECT_EQ(r.robot, make_polygon({pt("0", "0"), pt("0", "1"), pt("1", "0")}));
}

TEST(TwoRobotReader, DecimalTextMeansADoubleAtVerticesAndExactAtTheSource) {
  Read r = read_text("0  3 0.1 0 1e3 0 0 1  0.1 1  2 2", false);
  ASSERT_TRUE(r.readable);
  ASSERT_EQ(r.robot.size(), 3u);
  EXPECT_EQ(r.robot[0].x(), Number_type(0.1));
  EXPECT_NE(r.robot[0].x(), q("1/10"));
  EXPECT_EQ(r.robot[1].x(), q("1000"));
  EXPECT_EQ(r.source, pt("1/10", "1"));
}

TEST(TwoRobotReader, FractionInTheSourcePlaceIsExact) {
  Read r = read_text("0  3 0 0 1 0 0 1  -6/8 1/3  5/2 7", false);
  ASSERT_TRUE(r.readable);
  EXPECT_EQ(r.source, pt("-3/4", "1/3"));
  EXPECT_EQ(r.target, pt("5/2", "7"));
}

// Text that is not what the place expects: the values are those that the
// standard stream input would give, and the first such place is reported.
struct Bad_case {
  const char* name;
  const char* text;
  std::vector<Point_2> robot;  // as read
  Point_2 source;              // as read
  const char* item;            // the place reported
};

class TwoRobotReaderBadText : public ::testing::TestWithParam<Bad_case> {};

TEST_P(TwoRobotReaderBadText, KeepsTheStreamValuesAndReportsThePlace) {
  const Bad_case& c = GetParam();
  Read r = read_text(c.text, false);
  EXPECT_FALSE(r.readable);
  EXPECT_EQ(r.issue.item, c.item);
  EXPECT_EQ(r.robot, Polygon_2(c.robot.begin(), c.robot.end()));
  EXPECT_EQ(r.source, c.source);
  EXPECT_EQ(r.target, origin);
  EXPECT_GT(r.issue.line, 0);
  EXPECT_GT(r.issue.column, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TwoRobotReaderBadText,
    ::testing::Values(
        // The x of a vertex ends at the slash, its y cannot be read: (0, 0).
        Bad_case{"FractionAsVertexX", "0  3 1/2 0 1 0 0 1  1 1  2 2",
                 {origin, origin, origin}, origin, "the robot's vertex 1"},
        // The y ends at the slash and is kept; the next read fails.
        Bad_case{"FractionAsVertexY", "0  3 0 3/2 1 0 0 1  1 1  2 2",
                 {pt("0", "3"), origin, origin}, origin,
                 "the robot's vertex 1"},
        Bad_case{"LettersAsVertex", "0  3 0 0 one 0 0 1  1 1  2 2",
                 {pt("0", "0"), origin, origin}, origin,
                 "the robot's vertex 2"},
        Bad_case{"LettersAsCount", "0  x 0 0 1 0 0 1  1 1  2 2", {}, origin,
                 "the robot's vertex count"},
        // Must never reach GMP, which would end the process.
        Bad_case{"ZeroDenominatorInSource", "0  3 0 0 1 0 0 1  1/0 1  2 2",
                 {pt("0", "0"), pt("1", "0"), pt("0", "1")}, origin,
                 "the source"},
        Bad_case{"ZeroDenominatorInTarget", "0  3 0 0 1 0 0 1  1 1  2 0/0",
                 {pt("0", "0"), pt("1", "0"), pt("0", "1")}, pt("1", "1"),
                 "the target"},
        // An exponent needs a decimal point in an exact number: the x ends
        // before the e, and the point keeps its value.
        Bad_case{"ExponentInSource", "0  3 0 0 1 0 0 1  1e3 1  2 2",
                 {pt("0", "0"), pt("1", "0"), pt("0", "1")}, origin,
                 "the source"}),
    [](const ::testing::TestParamInfo<Bad_case>& info) {
      return std::string(info.param.name);
    });

TEST(TwoRobotReader, TextThatEndsEarlyKeepsTheDefaultsWithoutIssue) {
  Read r = read_text("1  3 0 0 1 0 0 1  4 0 0 1 0", false);
  EXPECT_TRUE(r.readable);
  ASSERT_EQ(r.obstacles.size(), 1u);
  EXPECT_EQ(r.robot, make_polygon({pt("0", "0"), pt("1", "0"), origin, origin}));
  EXPECT_EQ(r.source, origin);
  EXPECT_EQ(r.target, origin);
}

TEST(TwoRobotReader, LastNumberWithoutNewlineIsReadInFull) {
  Read r = read_text("0  3 0 0 1 0 0 1  1 1  23 456", false);
  ASSERT_TRUE(r.readable);
  EXPECT_EQ(r.target, pt("23", "456"));
}

TEST(TwoRobotReader, ObstaclesAreAppended) {
  duoglide::has_room = false;
  std::istringstream in("1 3 0 0 1 0 0 1  3 0 0 1 0 0 1  1 1  2 2");
  Polygon_2 room, robot;
  std::vector<Polygon_2> obstacles(1, make_polygon({pt("5", "5")}));
  Point_2 source(0, 0), target(0, 0);
  duoglide::read_input(in, room, obstacles, robot, source, target);
  ASSERT_EQ(obstacles.size(), 2u);
  EXPECT_EQ(obstacles[0], make_polygon({pt("5", "5")}));
  EXPECT_EQ(obstacles[1].size(), 3u);
}

TEST(TwoRobotReader, ReadDoublePolygonReplacesThePolygon) {
  std::istringstream in("2 1.5 -2 3 4e-1 rest");
  Polygon_2 p = make_polygon({pt("9", "9"), pt("8", "8"), pt("7", "7")});
  std::istream& returned = duoglide::read_double_polygon(in, p);
  EXPECT_EQ(&returned, &in);
  EXPECT_EQ(p, make_polygon({pt("3/2", "-2"), Point_2(q("3"), Number_type(0.4))}));
  std::string rest;
  in >> rest;
  EXPECT_EQ(rest, "rest");
}

// A stream that serves `text` and records whether anything beyond it was
// asked for, as a reader of a terminal or a pipe would wait for it.
class Watching_buffer : public std::streambuf {
public:
  explicit Watching_buffer(std::string text) : text_(std::move(text)) {
    setg(&text_[0], &text_[0], &text_[0] + text_.size());
  }
  bool asked_beyond_end = false;

protected:
  int_type underflow() override {
    asked_beyond_end = true;
    return traits_type::eof();
  }

private:
  std::string text_;
};

TEST(TwoRobotReader, StopsRightAfterTheTarget) {
  for (const char* tail : {"\n", " ", "\n3 0 0 1 0 0 1\n"}) {
    SCOPED_TRACE(tail);
    Watching_buffer buffer(std::string("0  3 0 0 1 0 0 1  1 1  2 2") + tail);
    std::istream in(&buffer);
    Polygon_2 room, robot;
    std::vector<Polygon_2> obstacles;
    Point_2 source(0, 0), target(0, 0);
    duoglide::has_room = false;
    duoglide::read_input(in, room, obstacles, robot, source, target);
    EXPECT_EQ(target, pt("2", "2"));
    EXPECT_FALSE(buffer.asked_beyond_end);
  }
}

}  // namespace

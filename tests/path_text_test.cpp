// Duoglide's texts: the written path and the no-path line.

#include "apps/two_robot/globals.h"
#include "apps/two_robot/path_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

Number_type q(const char* text) { return Number_type(std::string(text)); }

Point_2 pt(const char* x, const char* y) { return Point_2(q(x), q(y)); }

std::string path_text(const std::vector<Point_2>& path) {
  std::ostringstream out;
  duoglide::write_path(out, path);
  return out.str();
}

TEST(PathText, CountThenOnePointALine) {
  EXPECT_EQ(path_text({pt("0", "0"), pt("3/2", "2"), pt("3", "4")}),
            "3 0 0\n1.5 2\n3 4\n");
}

TEST(PathText, EmptyPathIsZeroAndABlankWithoutNewline) {
  EXPECT_EQ(path_text({}), "0 ");
}

// Six significant digits where they give the double exactly, as the
// stream's default form writes it; more, as few as read back as the same
// double, where six would round it.
TEST(PathText, CoordinatesAreTheShortestTextOfTheirDouble) {
  struct Case {
    const char* coordinate;
    const char* written;
  };
  const Case cases[] = {
      {"5", "5"},
      {"-5/2", "-2.5"},
      {"29/2", "14.5"},
      {"123456", "123456"},
      {"100000", "100000"},
      {"1000000", "1e+06"},
      {"1/1000000", "1e-06"},
      {"1/10", "0.1"},
      {"0", "0"},
      {"1/3", "0.3333333333333333"},
      {"2/3", "0.6666666666666666"},
      {"1234567", "1234567"},
      {"1000001", "1000001"},
      {"2000001/2", "1000000.5"},
      {"4000001/4", "1000000.25"},
      {"-123456789", "-123456789"},
      {"1000000000000000001", "1e+18"},
      {"3/1000000000", "3e-09"},
      {"1/1024", "0.0009765625"},
      // The double nearest to the rational, not its neighbour towards zero.
      {"-1/10", "-0.1"},
      {"7/3", "2.3333333333333335"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coordinate);
    EXPECT_EQ(path_text({pt(c.coordinate, "0"), pt("1", c.coordinate)}),
              std::string("2 ") + c.written + " 0\n1 " + c.written + "\n");
  }
}

// Every written coordinate reads back as the double of the planned one,
// over numbers of every size and sign.
TEST(PathText, CoordinatesReadBackAsTheirDouble) {
  std::vector<Point_2> path;
  std::vector<double> values;
  double x = 1.0 / 7;
  for (int i = 0; i < 200; ++i) {
    x = x * -13.37 + (i % 3) / 3.0;
    if (std::fabs(x) > 1e12) x /= 1e15;
    values.push_back(x);
  }
  for (std::size_t i = 0; i + 1 < values.size(); i += 2)
    path.push_back(Point_2(values[i], values[i + 1]));
  std::istringstream in(path_text(path));
  std::size_t count = 0;
  ASSERT_TRUE(in >> count);
  ASSERT_EQ(count, path.size());
  for (const Point_2& p : path) {
    std::string written_x, written_y;
    ASSERT_TRUE(in >> written_x >> written_y);
    EXPECT_EQ(std::strtod(written_x.c_str(), nullptr), CGAL::to_double(p.x()))
        << written_x;
    EXPECT_EQ(std::strtod(written_y.c_str(), nullptr), CGAL::to_double(p.y()))
        << written_y;
  }
}

TEST(PathText, NoPathLineWritesExactRationals) {
  EXPECT_EQ(duoglide::no_path_line(pt("1", "2"), pt("3", "4")),
            "There is no path from 1/1 2/1 to 3/1 4/1");
  EXPECT_EQ(duoglide::no_path_line(pt("2", "1/2"), pt("-3", "0")),
            "There is no path from 2/1 1/2 to -3/1 0/1");
  EXPECT_EQ(duoglide::no_path_line(pt("-6/8", "1/10"), pt("0", "0")),
            "There is no path from -3/4 1/10 to 0/1 0/1");
}

TEST(WindowTitle, IsTheProgramNameAfterTheLastSeparator) {
  struct Case {
    const char* argv0;
    const char* title;
  };
  const Case cases[] = {
      {"duoglide", "duoglide"},
      {"/usr/local/bin/duoglide", "duoglide"},
      {"./duoglide", "duoglide"},
      {"C:\\tools\\duoglide.exe", "duoglide.exe"},
      {"a\\b/c\\duoglide", "duoglide"},
      {"build/apps\\", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv0);
    const char* title = duoglide::title_from_argv0(c.argv0);
    EXPECT_STREQ(title, c.title);
    // A pointer into argv[0], not a copy.
    EXPECT_GE(title, c.argv0);
    EXPECT_LE(title, c.argv0 + std::string(c.argv0).size());
  }
}

}  // namespace

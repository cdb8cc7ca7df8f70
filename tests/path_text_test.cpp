// Duoglide's texts: the written path and the no-path line.

#include "apps/two_robot/globals.h"
#include "apps/two_robot/path_text.h"

#include <gtest/gtest.h>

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

TEST(PathText, CoordinatesHaveSixSignificantDigits) {
  struct Case {
    const char* coordinate;
    const char* written;
  };
  const Case cases[] = {
      {"1/3", "0.333333"},   {"5", "5"},          {"-5/2", "-2.5"},
      {"1234567", "1.23457e+06"}, {"2/3", "0.666667"}, {"1/1000000", "1e-06"},
      {"123456", "123456"},  {"0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coordinate);
    EXPECT_EQ(path_text({pt(c.coordinate, "0"), pt("1", c.coordinate)}),
              std::string("2 ") + c.written + " 0\n1 " + c.written + "\n");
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

#ifndef GLIDE_PLANNER_PROBLEM_TEXT_H
#define GLIDE_PLANNER_PROBLEM_TEXT_H

#include "planner/kernel.h"
#include "planner/problem_input.h"

#include <istream>
#include <string>

// Reads the tokens of a problem text from a stream, one character at a time,
// and keeps the line and column of each token.
//
// The rules are those of the standard formatted input that the problem text
// is defined by: once a read fails (end of text, or a token that is not of
// the expected form), the stream is put into the failed state and every
// later read fails too. A count that is not read is zero; a point that is not
// read keeps its value. A token of the wrong form (letters, a fraction with a
// zero denominator, a number out of range) is recorded as the text's first
// issue; the end of the text is not an issue.
class Problem_text {
public:
  explicit Problem_text(std::istream& in);

  // A decimal int from 0 to one million: optional sign, digits. A negative
  // or larger count is an issue.
  bool read_count(int& n, const std::string& item);
  // An exact rational: an integer (white space allowed after the sign), a
  // fraction p/q with q != 0, or a decimal with a point and an optional
  // exponent. In "1e3" the number ends before the e.
  bool read_exact_number(Number_type& x, const std::string& item);
  // Two exact numbers; the point takes them only if both were read.
  bool read_exact_point(Point_2& p, const std::string& item);
  // A finite double in the standard syntax (1e3 is 1000, a slash is not part
  // of it), converted exactly to a rational.
  bool read_double_number(Number_type& x, const std::string& item);
  // Two doubles; the point takes them only if both were read.
  bool read_double_point(Point_2& p, const std::string& item);

  bool failed() const { return failed_; }
  bool has_issue() const { return has_issue_; }
  const Read_issue& issue() const { return issue_; }

private:
  int peek();
  int get();
  void skip_space();
  // Skips white space; false, with the stream failed, at the end of the
  // text or after an earlier failure.
  bool begin_token();
  void end_number(const std::string& item, bool exact);
  void fail();
  void fail_with(const std::string& item, const std::string& what, int line,
                 int column);
  std::string rest_of_token();

  std::istream& in_;
  int line_ = 1;
  int column_ = 1;
  bool failed_ = false;
  bool has_issue_ = false;
  Read_issue issue_;
};

// The polygon reader over a scanner: empties `polygon`, reads a count and that
// many points (exact or double syntax), appending the origin for each point
// that is not read. `name` is how messages call the polygon ("the robot").
void read_polygon(Problem_text& text, Polygon_2& polygon,
                  const std::string& name, bool doubles);

// The obstacles block shared by both readers: the count, then each point set,
// stored as its counter-clockwise convex hull, appended to `obstacles`.
void read_obstacles(Problem_text& text, std::vector<Polygon_2>& obstacles,
                    bool doubles);

#endif

#include "planner/problem_text.h"

#include <CGAL/convex_hull_2.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// A count beyond this is refused: reading it would make millions of
// vertices at the origin from a text that holds none of them.
const long long max_count = 1000000;
// A decimal exponent beyond this is refused: the exact value would need
// more digits than any problem can use.
const long max_exponent = 100000;

bool is_space(int c) { return c != EOF && std::isspace(c); }
bool is_digit(int c) { return c != EOF && std::isdigit(c); }

// The UTF-8 byte-order mark that some editors put at the start of a file;
// shown as it is, it is invisible, and a message about it reads as one
// about the text after it.
const std::string byte_order_mark = "\xEF\xBB\xBF";

// The token between quotes, with every control byte (a NUL, say) written
// as \xHH, so that the message shows it and stays one line of text.
std::string in_quotes(const std::string& token) {
  static const char hex[] = "0123456789ABCDEF";
  std::string shown = "\"";
  for (const char c : token) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += hex[byte >> 4];
      shown += hex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

// What a message says it found where a number should start: the token in
// quotes, or a byte-order mark named as such, with what follows it.
std::string found_token(const std::string& token) {
  if (token.compare(0, byte_order_mark.size(), byte_order_mark) != 0)
    return in_quotes(token);
  const std::string rest = token.substr(byte_order_mark.size());
  return "a UTF-8 byte-order mark" +
         (rest.empty() ? std::string() : " before " + in_quotes(rest)) +
         " (save the text without it)";
}

}  // namespace

Problem_text::Problem_text(std::istream& in) : in_(in) {
  if (!in_) failed_ = true;
}

int Problem_text::peek() { return in_.peek(); }

int Problem_text::get() {
  int c = in_.get();
  if (c == '\n') {
    ++line_;
    column_ = 1;
  } else if (c != EOF) {
    ++column_;
  }
  return c;
}

void Problem_text::skip_space() {
  while (is_space(peek())) get();
}

void Problem_text::fail() {
  failed_ = true;
  in_.setstate(std::ios::failbit);
}

void Problem_text::fail_with(const std::string& item, const std::string& what,
                             int line, int column) {
  if (!has_issue_) {
    has_issue_ = true;
    issue_.item = item;
    issue_.what = what;
    issue_.line = line;
    issue_.column = column;
  }
  fail();
}

// The characters up to the next white space, for messages (at most 32).
std::string Problem_text::rest_of_token() {
  std::string token;
  while (peek() != EOF && !is_space(peek()) && token.size() < 32)
    token += static_cast<char>(get());
  return token;
}

bool Problem_text::begin_token() {
  if (failed_) return false;
  skip_space();
  if (peek() == EOF) {
    fail();
    return false;
  }
  return true;
}

// A number ends where its form ends, as the standard input reads it. What
// follows it without white space cannot start the next token, so the text is
// not as intended: the number keeps its value, the stray text is the issue
// and every later read fails.
void Problem_text::end_number(const std::string& item, bool exact) {
  if (peek() == EOF || is_space(peek())) return;
  const int line = line_, column = column_;
  const std::string rest = rest_of_token();
  std::string hint;
  if (exact && (rest[0] == 'e' || rest[0] == 'E'))
    hint = " (an exponent needs a decimal point)";
  else if (!exact && rest[0] == '/')
    hint = " (vertex coordinates are decimal numbers, not fractions)";
  if (!has_issue_) {
    has_issue_ = true;
    issue_ = Read_issue{item, "unexpected " + in_quotes(rest) +
                                  " after a number" + hint,
                        line, column};
  }
  fail();
}

bool Problem_text::read_count(int& n, const std::string& item) {
  n = 0;
  if (!begin_token()) return false;
  const int line = line_, column = column_;
  std::string text;
  bool negative = false;
  if (peek() == '+' || peek() == '-') {
    negative = get() == '-';
    text += negative ? '-' : '+';
  }
  if (!is_digit(peek())) {
    fail_with(item, "expected a whole number, found " +
                        found_token(text + rest_of_token()),
              line, column);
    return false;
  }
  long long value = 0;
  bool too_large = false;
  while (is_digit(peek())) {
    char c = static_cast<char>(get());
    text += c;
    if (value <= max_count) value = value * 10 + (c - '0');
    if (value > max_count) too_large = true;
  }
  if (too_large) {
    fail_with(item, "the count " + in_quotes(text) + " is too large", line, column);
    return false;
  }
  // A negative count would be read as none, and the items it was to count
  // would be taken for the next ones.
  if (negative && value > 0) {
    fail_with(item, "the count " + in_quotes(text) + " is negative", line,
              column);
    return false;
  }
  n = static_cast<int>(negative ? -value : value);
  if (peek() != EOF && !is_space(peek())) {
    const int l = line_, c = column_;
    fail_with(item, "expected a whole number, found " +
                        found_token(text + rest_of_token()),
              l, c);
    // The count itself was read, as the standard input of an int does.
  }
  return true;
}

bool Problem_text::read_exact_number(Number_type& x, const std::string& item) {
  if (!begin_token()) return false;
  const int line = line_, column = column_;
  std::string sign;
  if (peek() == '+' || peek() == '-') {
    if (get() == '-') sign = "-";
    skip_space();
  }
  std::string whole, fraction, denominator;
  bool point = false;
  long exponent = 0;
  while (is_digit(peek())) whole += static_cast<char>(get());
  if (!whole.empty() && peek() == '/') {
    get();
    while (is_digit(peek())) denominator += static_cast<char>(get());
    if (denominator.empty()) {
      fail_with(item, "a fraction needs a denominator after " +
                          in_quotes(whole + "/" + rest_of_token()),
                line, column);
      return false;
    }
    if (denominator.find_first_not_of('0') == std::string::npos) {
      fail_with(item, "the fraction " + in_quotes(whole + "/" + denominator) +
                          " has a zero denominator",
                line, column);
      return false;
    }
  } else if (peek() == '.') {
    get();
    point = true;
    while (is_digit(peek())) fraction += static_cast<char>(get());
    if (whole.empty() && fraction.empty()) {
      fail_with(item, "expected a number, found " + found_token("." + rest_of_token()),
                line, column);
      return false;
    }
    if (peek() == 'e' || peek() == 'E') {
      // The exponent is taken only when digits follow it.
      std::string e(1, static_cast<char>(get()));
      if (peek() == '+' || peek() == '-') e += static_cast<char>(get());
      std::string digits;
      while (is_digit(peek())) digits += static_cast<char>(get());
      if (digits.empty()) {
        fail_with(item, "expected exponent digits in " +
                            in_quotes(whole + "." + fraction + e + rest_of_token()),
                  line, column);
        return false;
      }
      if (digits.size() > 9 || std::atol(digits.c_str()) > max_exponent) {
        fail_with(item, "the exponent of " +
                            in_quotes(whole + "." + fraction + e + digits) +
                            " is out of range",
                  line, column);
        return false;
      }
      exponent = std::atol(digits.c_str());
      if (e.size() == 2 && e[1] == '-') exponent = -exponent;
    }
  } else if (whole.empty()) {
    fail_with(item, "expected a number, found " + found_token(sign + rest_of_token()),
              line, column);
    return false;
  }

  std::string numerator = sign + (whole.empty() ? "0" : whole);
  std::string den = "1";
  if (!denominator.empty()) {
    den = denominator;
  } else if (point) {
    numerator += fraction;
    long scale = exponent - static_cast<long>(fraction.size());
    if (scale > 0)
      numerator.append(static_cast<std::size_t>(scale), '0');
    else
      den.append(static_cast<std::size_t>(-scale), '0');
  }
  x = Number_type(numerator + "/" + den);

  end_number(item, true);
  return true;
}

bool Problem_text::read_double_number(Number_type& x, const std::string& item) {
  if (!begin_token()) return false;
  const int line = line_, column = column_;
  std::string text;
  if (peek() == '+' || peek() == '-') text += static_cast<char>(get());
  std::size_t digits = 0;
  while (is_digit(peek())) {
    text += static_cast<char>(get());
    ++digits;
  }
  if (peek() == '.') {
    text += static_cast<char>(get());
    while (is_digit(peek())) {
      text += static_cast<char>(get());
      ++digits;
    }
  }
  if (digits == 0) {
    fail_with(item, "expected a number, found " + found_token(text + rest_of_token()),
              line, column);
    return false;
  }
  if (peek() == 'e' || peek() == 'E') {
    text += static_cast<char>(get());
    if (peek() == '+' || peek() == '-') text += static_cast<char>(get());
    std::size_t exponent_digits = 0;
    while (is_digit(peek())) {
      text += static_cast<char>(get());
      ++exponent_digits;
    }
    if (exponent_digits == 0) {
      fail_with(item, "expected exponent digits in " +
                          in_quotes(text + rest_of_token()),
                line, column);
      return false;
    }
  }
  errno = 0;
  double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value) || (errno == ERANGE && std::fabs(value) > 1.0)) {
    fail_with(item, "the number " + in_quotes(text) + " is out of range", line,
              column);
    return false;
  }
  x = Number_type(value);
  end_number(item, false);
  return true;
}

bool Problem_text::read_exact_point(Point_2& p, const std::string& item) {
  Number_type x, y;
  if (!read_exact_number(x, item) || !read_exact_number(y, item)) return false;
  p = Point_2(x, y);
  return true;
}

bool Problem_text::read_double_point(Point_2& p, const std::string& item) {
  Number_type x, y;
  if (!read_double_number(x, item) || !read_double_number(y, item)) return false;
  p = Point_2(x, y);
  return true;
}

namespace {

void read_points(Problem_text& text, Polygon_2& polygon,
                 const std::string& count_item, const std::string& point_item,
                 bool doubles) {
  polygon.clear();
  int n = 0;
  text.read_count(n, count_item);
  for (int i = 0; i < n; ++i) {
    Point_2 p(0, 0);
    const std::string item = point_item + " " + std::to_string(i + 1);
    if (doubles)
      text.read_double_point(p, item);
    else
      text.read_exact_point(p, item);
    polygon.push_back(p);
  }
}

}  // namespace

void read_polygon(Problem_text& text, Polygon_2& polygon,
                  const std::string& name, bool doubles) {
  read_points(text, polygon, name + "'s vertex count", name + "'s vertex",
              doubles);
}

void read_obstacles(Problem_text& text, std::vector<Polygon_2>& obstacles,
                    bool doubles) {
  int k = 0;
  text.read_count(k, "the obstacle count");
  for (int i = 0; i < k; ++i) {
    const std::string name = "obstacle " + std::to_string(i + 1);
    Polygon_2 points;
    read_points(text, points, name + "'s point count", name + "'s point",
                doubles);
    // The hull comes counter-clockwise, from the xy-smallest point.
    Polygon_2 hull;
    CGAL::convex_hull_2(points.vertices_begin(), points.vertices_end(),
                        std::back_inserter(hull));
    obstacles.push_back(hull);
  }
}

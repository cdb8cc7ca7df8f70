/*
 * Writes point lists as text and reads a record file into a map from header key to record text, so
 * that first_difference can report where a recorded record and a fresh one first disagree.
 */
#include "bench/result_record.h"

#include <sstream>

void write_points(std::ostream& out, const char* name,
                  const std::vector<Point_2>& points) {
  out << name << ' ' << points.size() << '\n';
  for (const Point_2& p : points) out << p << '\n';
}

std::map<std::string, std::string> read_records(std::istream& in,
                                                const std::string& prefix) {
  std::map<std::string, std::string> records;
  std::string line, key, body;
  bool in_record = false;
  while (std::getline(in, line)) {
    // A header is any line that starts with the prefix; a later header with the same key replaces
    // the earlier record.
    if (line.compare(0, prefix.size(), prefix) == 0) {
      if (in_record) records[key] = body;
      key = line.substr(prefix.size());
      body.clear();
      in_record = true;
    }
    if (in_record) body += line + '\n';
  }
  if (in_record) records[key] = body;
  return records;
}

std::string first_difference(const std::string& recorded,
                             const std::string& now) {
  std::istringstream a(recorded), b(now);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, la));
    const bool more_b = static_cast<bool>(std::getline(b, lb));
    if (!more_a && !more_b) return "";
    // A text that ends before the other counts as a difference, so one extra line at either end is
    // reported.
    if (!more_a || !more_b || la != lb)
      return "line " + std::to_string(line) + ": recorded \"" + la +
             "\", now \"" + lb + "\"";
  }
}

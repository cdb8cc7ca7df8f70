/*
 * Reads a count, then that many x y pairs, and accepts only when no word follows; `points` is
 * cleared only after the count reads.
 */
#include "tests/support/path_text_reading.h"

#include <sstream>

bool read_path_text(const std::string& text,
                    std::vector<std::pair<double, double>>& points) {
  std::istringstream in(text);
  std::size_t count = 0;
  if (!(in >> count)) return false;
  points.clear();
  for (std::size_t i = 0; i < count; ++i) {
    double x = 0, y = 0;
    if (!(in >> x >> y)) return false;
    points.emplace_back(x, y);
  }
  std::string rest;
  return !(in >> rest);
}

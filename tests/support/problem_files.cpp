/*
 * Writes a Problem_input as problem text. Each polygon is written as its vertex count followed by
 * one vertex per line, the obstacle count comes before the obstacles, and the source and target
 * take lines of their own. problem_files_in lists candidate files from folders.
 */
#include "tests/support/problem_files.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <sstream>

namespace {

void write_exact_polygon(std::ostream& out, const Polygon_2& polygon) {
  out << polygon.size() << "\n";
  for (const Point_2& p : polygon.container())
    out << p.x() << " " << p.y() << "\n";
}

// True when the value survives conversion to double: 1/4 does, 1/3 does not.
bool is_double(const Number_type& x) {
  return Number_type(CGAL::to_double(x)) == x;
}

bool write_double_polygon(std::ostream& out, const Polygon_2& polygon) {
  out << polygon.size() << "\n";
  for (const Point_2& p : polygon.container()) {
    if (!is_double(p.x()) || !is_double(p.y())) return false;
    out << CGAL::to_double(p.x()) << " " << CGAL::to_double(p.y()) << "\n";
  }
  return true;
}

}  // namespace

std::string exact_problem_text(const Problem_input& problem) {
  std::ostringstream out;
  write_exact_polygon(out, problem.get_room());
  out << problem.get_obstacles().size() << "\n";
  for (const Polygon_2& obstacle : problem.get_obstacles())
    write_exact_polygon(out, obstacle);
  write_exact_polygon(out, problem.get_robot());
  out << problem.get_source() << "\n" << problem.get_target() << "\n";
  return out.str();
}

bool double_problem_text(const Problem_input& problem, std::string& text) {
  std::ostringstream out;
  // max_digits10 digits, so that each printed double reads back equal.
  out << std::setprecision(std::numeric_limits<double>::max_digits10);
  bool exact = write_double_polygon(out, problem.get_room());
  out << problem.get_obstacles().size() << "\n";
  for (const Polygon_2& obstacle : problem.get_obstacles())
    exact = exact && write_double_polygon(out, obstacle);
  exact = exact && write_double_polygon(out, problem.get_robot());
  if (!exact) return false;
  // The source and target go through Point_2's own output, not through to_double.
  out << problem.get_source() << "\n" << problem.get_target() << "\n";
  text = out.str();
  return true;
}

std::vector<std::string> problem_files_in(
    std::initializer_list<const char*> folders) {
  std::vector<std::string> files;
  for (const char* folder : folders) {
    // With the error_code overload, an unreadable folder yields an end iterator instead of an
    // exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ".txt" &&
          entry.path().filename() != "reference_paths.txt")
        files.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting fixes the order of the files.
  std::sort(files.begin(), files.end());
  return files;
}

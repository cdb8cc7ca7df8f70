// Times each step of a planning run on generated problems of growing size.
//
//   plan_bench [--sizes 10,20,50,...] [--seed N] [--robot square|triangle|l]
//              [--room rectangle|notched] [--across-walls F]
//
// Prints one row per size: the seconds spent in each step and the size of the
// arrangement (vertices/edges/faces) before and after the decomposition.

#include "bench/problem_generator.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Stopwatch {
public:
  Stopwatch() : start(std::chrono::steady_clock::now()) {}
  // Seconds since the last lap (or the start).
  double lap() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - start).count();
    start = now;
    return seconds;
  }

private:
  std::chrono::steady_clock::time_point start;
};

struct Bench_options {
  std::vector<int> sizes = {10, 20, 50, 100, 200, 500, 1000};
  Generator_options problem;
};

std::string arrangement_size(const Arrangement_2& arr) {
  std::ostringstream out;
  out << arr.number_of_vertices() << "/" << arr.number_of_edges() << "/"
      << arr.number_of_faces();
  return out.str();
}

bool parse_sizes(const std::string& text, std::vector<int>& sizes) {
  sizes.clear();
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    char* end = nullptr;
    const long k = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || k < 0 || k > 1000000) return false;
    sizes.push_back(static_cast<int>(k));
  }
  return !sizes.empty();
}

bool parse_arguments(int argc, char** argv, Bench_options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    const std::string value = has_value ? argv[i + 1] : "";
    if (arg == "--sizes" && has_value) {
      if (!parse_sizes(value, options.sizes)) return false;
    } else if (arg == "--seed" && has_value) {
      options.problem.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (arg == "--robot" && has_value) {
      if (value == "square") options.problem.robot = Robot_shape::square;
      else if (value == "triangle") options.problem.robot = Robot_shape::triangle;
      else if (value == "l") options.problem.robot = Robot_shape::l_shape;
      else return false;
    } else if (arg == "--room" && has_value) {
      if (value == "rectangle") options.problem.room = Room_shape::rectangle;
      else if (value == "notched") options.problem.room = Room_shape::notched;
      else return false;
    } else if (arg == "--across-walls" && has_value) {
      options.problem.across_walls = std::strtod(value.c_str(), nullptr);
    } else {
      return false;
    }
    ++i;
  }
  return true;
}

void bench_one(int k, const Generator_options& base) {
  Generator_options o = base;
  o.obstacles = k;
  const Problem_input problem = generate_problem(o);

  Stopwatch watch;
  const Polygon_2 robot = reflect_robot(problem.get_robot());
  const std::vector<Polygon_with_holes_2> c_obstacles =
      make_c_obstacles(robot, problem.get_obstacles());
  const double t_c_obstacles = watch.lap();

  std::vector<Polygon_2> free_regions;
  add_room_walls(robot, problem.get_room(), free_regions);
  const double t_free_regions = watch.lap();

  Arrangement_2 arr;
  build_arrangement(c_obstacles, free_regions, arr);
  const double t_arrangement = watch.lap();
  const std::string before = arrangement_size(arr);

  const Arrangement_2 undecomposed(arr);
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(arr, walls);
  const double t_decomposition = watch.lap();
  const std::string after = arrangement_size(arr);

  repair_wall_flags(arr, walls, undecomposed);
  const double t_repair = watch.lap();
  forbid_faces_outside_free_regions(arr, free_regions);
  const double t_outside = watch.lap();

  std::ostringstream messages;
  const std::vector<Point_2> path = Path_planner_algorithm::find_path(
      arr, problem.get_source(), problem.get_target(), messages);
  const double t_path = watch.lap();

  std::printf("%6d %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f  %-20s %-20s %5zu\n",
              k, t_c_obstacles, t_free_regions, t_arrangement, t_decomposition,
              t_repair, t_outside, t_path,
              t_c_obstacles + t_free_regions + t_arrangement + t_decomposition +
                  t_repair + t_outside + t_path,
              before.c_str(), after.c_str(), path.size());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Bench_options options;
  if (!parse_arguments(argc, argv, options)) {
    std::cerr << "usage: plan_bench [--sizes 10,20,50] [--seed N] "
                 "[--robot square|triangle|l] [--room rectangle|notched] "
                 "[--across-walls F]"
              << std::endl;
    return 1;
  }
  std::printf("seconds per step; arrangement as vertices/edges/faces; path in points "
              "(1: no path, 0: source or target not free)\n");
  std::printf("%6s %9s %9s %9s %9s %9s %9s %9s %9s  %-20s %-20s %5s\n", "k",
              "c-obst", "free-reg", "arrange", "decomp", "repair", "outside",
              "path", "total", "before", "after", "path");
  for (int k : options.sizes) bench_one(k, options.problem);
  return 0;
}

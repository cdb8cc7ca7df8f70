/*
 * Defines Problem_info's members. Each setter takes its value by value and moves it into the
 * member, so passing a temporary moves rather than copies it. Copies share the same unowned input
 * pointer.
 */
#include "planner/problem_info.h"

#include <utility>

Problem_info::Problem_info(const Problem_input* input) : input(input) {}

Problem_info::Problem_info(const Problem_info& other) = default;

Problem_info::~Problem_info() = default;

void Problem_info::set_reflected_robot(Polygon_2 robot) {
  reflected_robot = std::move(robot);
}

void Problem_info::set_free_regions(std::vector<Polygon_2> regions) {
  free_regions = std::move(regions);
}

void Problem_info::set_c_obstacles(std::vector<Polygon_with_holes_2> obstacles) {
  c_obstacles = std::move(obstacles);
}

void Problem_info::set_path(std::vector<Point_2> p) { path = std::move(p); }

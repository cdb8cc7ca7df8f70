#ifndef GLIDE_PLANNER_PROBLEM_INFO_H
#define GLIDE_PLANNER_PROBLEM_INFO_H

#include "planner/kernel.h"
#include "planner/problem_input.h"

#include <vector>

// The result of one planning run. It points to the problem it belongs to
// (without owning it); a null pointer marks the no-path result, whose value
// members are all empty.
class Problem_info {
public:
  explicit Problem_info(const Problem_input* input);
  Problem_info(const Problem_info& other);
  virtual ~Problem_info();

  void set_reflected_robot(Polygon_2 robot);
  void set_free_regions(std::vector<Polygon_2> regions);
  void set_c_obstacles(std::vector<Polygon_with_holes_2> obstacles);
  void set_path(std::vector<Point_2> path);

  const Problem_input* get_input() const { return input; }
  std::vector<Point_2> get_path() const { return path; }
  std::vector<Polygon_2> get_free_regions() const { return free_regions; }
  std::vector<Polygon_with_holes_2> get_c_obstacles() const {
    return c_obstacles;
  }

private:
  const Problem_input* input;
  Polygon_2 reflected_robot;
  std::vector<Polygon_2> free_regions;
  std::vector<Polygon_with_holes_2> c_obstacles;
  std::vector<Point_2> path;
};

#endif

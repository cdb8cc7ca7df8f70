// The planner object of Sologlide: one run over the problem it is bound to.

#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"

// The object keeps the `input` pointer and `run` reads through it later, so the input must outlive
// the planner.
Path_planner_algorithm::Path_planner_algorithm(const Problem_input* input)
    : info(input), input(input) {}

Path_planner_algorithm::~Path_planner_algorithm() {}

Problem_info Path_planner_algorithm::run() {
  Planning_steps steps;
  // Step messages go to standard output.
  plan_steps(input->get_robot(), input->get_obstacles(), input->get_room(),
             input->get_source(), input->get_target(), std::cout, steps);
  info.set_reflected_robot(steps.reflected_robot);
  info.set_c_obstacles(steps.c_obstacles);
  info.set_free_regions(steps.free_regions);

  // A one-point path is taken as no path, and the filled-in `info` is discarded for the no-path
  // record.
  if (steps.path.size() == 1) {
    std::cout << "There is no path from source to target" << std::endl;
    return Problem_info(nullptr);
  }
  info.set_path(steps.path);
  return info;
}

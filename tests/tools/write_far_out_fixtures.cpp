// Writes the far-out problem files of tests/fixtures/far_out/: generated
// problems moved far from the origin (or with their robot far from its
// reference point), in Duoglide's text with a room. A tool, not a test:
// the files are kept, with the answers that an earlier build gave for
// them, and never written again by the tests.

#include "bench/problem_generator.h"
#include "tests/support/far_scenes.h"
#include "tests/support/problem_files.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

namespace {

struct Family {
  const char* name;
  Robot_shape robot;
  Room_shape room;
  double offset;
  int units;
  bool robot_far;  // the robot far from its reference point
};

const Family families[] = {
    {"triangle_doors_1e9", Robot_shape::triangle, Room_shape::walled, 1e9, 2, false},
    {"l_doors_1e16", Robot_shape::l_shape, Room_shape::walled, 1e16, 2, false},
    {"triangle_notched_1e16", Robot_shape::triangle, Room_shape::notched, 1e16, 3, false},
    {"square_doors_1e20", Robot_shape::square, Room_shape::walled, 1e20, 2, false},
    {"triangle_doors_2p49", Robot_shape::triangle, Room_shape::walled, std::ldexp(1.0, 49), 2, false},
    {"l_notched_2p50", Robot_shape::l_shape, Room_shape::notched, std::ldexp(1.0, 50), 2, false},
    {"triangle_rectangle_2p50", Robot_shape::triangle, Room_shape::rectangle, std::ldexp(1.0, 50), 2, false},
    {"triangle_robot_far_1e16", Robot_shape::triangle, Room_shape::walled, 1e16, 2, true},
    {"l_robot_far_1e16", Robot_shape::l_shape, Room_shape::notched, 1e16, 3, true},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_far_out_fixtures DIRECTORY SEEDS\n";
    return 1;
  }
  const std::string dir = argv[1];
  const unsigned seeds = static_cast<unsigned>(std::stoul(argv[2]));
  for (const Family& family : families)
    for (unsigned seed = 1; seed <= seeds; ++seed) {
      Generator_options o;
      o.obstacles = 5;
      o.robot = family.robot;
      o.room = family.room;
      o.across_walls = 0.3;
      o.near_doors = 0.4;
      o.seed = seed;
      Problem_input far;
      const bool moved =
          family.robot_far
              ? move_robot_far_out(generate_problem(o), family.offset,
                                   family.units, far)
              : move_far_out(generate_problem(o), family.offset, family.units,
                             far);
      std::string text;
      if (!moved || !double_problem_text(far, text)) continue;
      const std::string name =
          std::string(family.name) + "_" + std::to_string(seed) + ".txt";
      std::ofstream(dir + "/" + name) << text;
      std::cout << name << "\n";
    }
  return 0;
}

// Sologlide: plans a path for a translating robot among convex obstacles in a
// polygonal room, read from a problem file, and shows it in a window.

#include "apps/common/command_line.h"
#include "apps/common/library_failure.h"
#include "apps/common/out_of_memory.h"
#include "planner/input_checks.h"
#include "planner/path_planner_algorithm.h"
#include "planner/problem_info.h"
#include "planner/problem_input.h"
#include "viewer/path_viewer.h"

#include <CGAL/exceptions.h>
#include <boost/program_options.hpp>

#include <iostream>
#include <new>
#include <string>

namespace po = boost::program_options;

namespace {

const char program[] = "sologlide";

void print_help(const po::options_description& options) {
  std::cout << "The input for the program will be as follows: " << std::endl;
  std::cout << "   0.  The room as polygon." << std::endl;
  std::cout << "   1.  The obstacles - first the number of the obstacles and "
               "then the obstacles themselves (which are sets of points which "
               "we compute their convex hull)."
            << std::endl;
  std::cout << "   2.  The robot - which is a polygon." << std::endl;
  std::cout << "   3.  The source point - where the robot is initially located."
            << std::endl;
  std::cout << "   4.  The target of the robot." << std::endl;
  std::cout << options << "\n";
}

// Reads, checks and plans the problem in `file_name`, then shows the result;
// returns only when there is nothing to show. `doing` names the step under
// way, for a report of exhausted memory.
int plan_and_show(const std::string& file_name, int argc, char** argv,
                  const char*& doing) {
  doing = "reading the problem";
  Problem_reader reader(file_name);
  Read_report report;
  Problem_input problem = reader.read(report);
  if (!report.opened || report.has_issue) {
    std::cerr << program << ": " << report.message(file_name) << std::endl;
    return 1;
  }
  const std::string input_problem = find_input_problem(
      problem.get_room(), problem.get_obstacles(), problem.get_robot(),
      problem.get_source(), problem.get_target());
  if (!input_problem.empty()) {
    std::cerr << program << ": " << file_name << ": " << input_problem
              << std::endl;
    return 1;
  }

  doing = "planning";
  Path_planner_algorithm planner(&problem);
  Problem_info result = planner.run();
  if (result.get_input() == nullptr) return 1;

  doing = "showing the window";
  Path_viewer viewer(result);
  viewer.run(argc, argv);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  throw_on_exhausted_number_memory();
  po::options_description options("Allowed options");
  options.add_options()
      ("help", "produce help message")
      ("input-file,I", po::value<std::string>(), "input file");

  po::variables_map vm;
  if (!parse_command_line(argc, argv, options, vm, program, std::cerr))
    return 1;

  if (vm.count("help")) {
    print_help(options);
    return 1;
  }
  if (!vm.count("input-file")) {
    std::cout << "Input file was not specified!" << std::endl;
    return 1;
  }

  // The input checks keep refused geometry away from the library; this is
  // the last guard should a check of the library fail all the same, or
  // memory run out.
  const char* doing = "starting";
  try {
    return plan_and_show(vm["input-file"].as<std::string>(), argc, argv,
                         doing);
  } catch (const CGAL::Failure_exception& e) {
    std::cerr << program << ": internal error: "
              << describe_library_failure(e) << std::endl;
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << program << ": out of memory while " << doing << std::endl;
    return 2;
  }
}

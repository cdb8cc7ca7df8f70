// Duoglide: plans a path for a translating robot among convex obstacles,
// read from a file or standard input, optionally smooths it, writes it as
// text and optionally shows it in a window.

#include "apps/two_robot/globals.h"
#include "apps/two_robot/path_text.h"
#include "apps/two_robot/smooth_path.h"
#include "apps/two_robot/two_robot_reader.h"
#include "apps/two_robot/two_robot_viewer.h"

#include "apps/common/command_line.h"
#include "planner/input_checks.h"
#include "apps/common/library_failure.h"
#include "planner/path_clearance.h"
#include "planner/planning_steps.h"
#include "viewer/window_settings.h"

#include <CGAL/exceptions.h>

#include <GL/glut.h>

#include <boost/program_options.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace po = boost::program_options;

namespace {

const char* const program = "duoglide";

const char* const too_fine_line =
    "the scene is finer than the path text can hold: a path exists, but "
    "with its points written as doubles it would not clear every obstacle";

void write_help(const po::options_description& options) {
  std::cout << "The input for the program will be as follows: " << std::endl
            << "   0.  The room as polygon." << std::endl
            << "   1.  The obstacles - first the number of the obstacles and "
               "then the obstacles themselves (which are sets of points which "
               "we compute their convex hull)."
            << std::endl
            << "   2.  The first robot - which is a polygon." << std::endl
            << "   3.  The source point - where the robot is initially located."
            << std::endl
            << "   4.  The target of the robot." << std::endl
            << "   5.  The second robot - which is a polygon." << std::endl
            << "   6.  The source point - where the robot is initially located."
            << std::endl
            << "   7.  The target of the robot." << std::endl
            << "If the input or the output files aren't specified the program "
               "use the standard input/output."
            << std::endl;
  std::cout << options << "\n";
}

// The system's reason for the last failed file operation, when it gave one.
std::string system_reason() {
  return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

void report_internal_error(const CGAL::Failure_exception& e) {
  std::cerr << program << ": internal error: " << describe_library_failure(e)
            << std::endl;
}

void open_window(int& argc, char** argv, const CGAL::Bbox_2& box) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE);
  glutInitWindowPosition(window_x, window_y);
  glutInitWindowSize(window_width, window_height);
  glutCreateWindow(duoglide::window_title);
  duoglide::init_projection(box);
  glutDisplayFunc(duoglide::display_scene);
  glutMainLoop();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace duoglide;

  window_title = title_from_argv0(argc > 0 ? argv[0] : "");

  po::options_description options("Allowed options");
  options.add_options()
      ("help", "produce help message")
      ("room,R", "input has room")
      ("smooth,S", "smooth path")
      ("gui,G", "use gui")
      ("input-file,I", po::value<std::string>(), "input file")
      ("output-file,O", po::value<std::string>(), "output file");
  po::variables_map vm;
  if (!parse_command_line(argc, argv, options, vm, program, std::cerr))
    return 1;

  has_room = vm.count("room") != 0;
  if (vm.count("help")) {
    write_help(options);
    return 1;
  }

  std::string input_file_name;
  if (vm.count("input-file"))
    input_file_name = vm["input-file"].as<std::string>();
  if (vm.count("output-file"))
    output_file_name = vm["output-file"].as<std::string>();

  std::ifstream input_file;
  if (!input_file_name.empty()) {
    errno = 0;
    std::error_code ignored;
    // A directory opens as a stream that reads as an empty text.
    if (std::filesystem::is_directory(input_file_name, ignored))
      errno = EISDIR;
    else
      input_file.open(input_file_name);
    if (!input_file.is_open()) {
      Read_report report;  // not opened
      std::cerr << program << ": " << report.message(input_file_name)
                << system_reason() << std::endl;
      return 1;
    }
  }
  std::istream& in = input_file_name.empty() ? std::cin : input_file;

  Polygon_2 room, robot;
  std::vector<Polygon_2> obstacles;
  Point_2 source(0, 0), target(0, 0);
  const std::string input_name =
      input_file_name.empty() ? "standard input" : input_file_name;
  Read_report report;
  report.opened = true;
  report.has_issue =
      !read_input(in, room, obstacles, robot, source, target, report.issue);
  if (report.has_issue) {
    std::cerr << program << ": " << report.message(input_name) << std::endl;
    return 1;
  }
  const std::string input_problem =
      find_input_problem(room, obstacles, robot, source, target);
  if (!input_problem.empty()) {
    std::cerr << program << ": " << input_name << ": " << input_problem
              << std::endl;
    return 1;
  }

  // The input checks keep out what the geometry library refuses; should it
  // refuse something all the same, that ends the run with one line.
  Planning_steps steps;
  try {
    plan_steps(robot, obstacles, room, source, target, std::cerr, steps);
  } catch (const CGAL::Failure_exception& e) {
    report_internal_error(e);
    return 2;
  }
  std::vector<Point_2>& path = steps.path;

  std::ofstream output_file;
  if (!output_file_name.empty()) {
    errno = 0;
    output_file.open(output_file_name);
    if (!output_file) {
      std::cerr << program << ": cannot open the output file \""
                << output_file_name << "\"" << system_reason() << std::endl;
      return 1;
    }
  }
  std::ostream& out = output_file_name.empty() ? std::cout : output_file;

  if (path.size() == 1) {
    std::cout << no_path_line(source, target) << std::endl;
    return 1;
  }
  if (path.empty())
    std::cout << "Source or target are not in free space!" << std::endl;

  if (vm.count("smooth")) {
    try {
      smooth_path(path, steps.undecomposed);
    } catch (const CGAL::Failure_exception& e) {
      report_internal_error(e);
      return 2;
    }
  }

  // The text holds each point's nearest double. Where the free space is
  // narrower than the doubles' spacing, those can leave it; such a path is
  // not written.
  try {
    if (!path_in_free_cells(steps.arrangement, steps.cells,
                            written_points(path))) {
      std::cerr << program << ": " << too_fine_line << std::endl;
      return 1;
    }
  } catch (const CGAL::Failure_exception& e) {
    report_internal_error(e);
    return 2;
  }

  path_drawable = Polyline_drawable(path, path_colour.red, path_colour.green,
                                    path_colour.blue);

  write_path(out, path);
  if (!out.flush()) {
    std::cerr << program << ": cannot write the path";
    if (!output_file_name.empty())
      std::cerr << " to \"" << output_file_name << "\"";
    std::cerr << std::endl;
    return 1;
  }

  if (!vm.count("gui")) return 0;

  // Building the scene splits every region into convex pieces; a failed
  // check there, or while drawing, is reported like one in planning.
  try {
    const CGAL::Bbox_2 box = fill_scene(obstacles, robot, source,
                                        steps.c_obstacles, steps.free_regions);
    open_window(argc, argv, box);
  } catch (const CGAL::Failure_exception& e) {
    report_internal_error(e);
    return 2;
  }
  return 0;
}

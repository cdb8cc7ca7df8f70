// Duoglide: plans a path for a translating robot among convex obstacles,
// read from a file or standard input, optionally smooths it, writes it as
// text and optionally shows it in a window.

#include "apps/two_robot/globals.h"
#include "apps/two_robot/path_text.h"
#include "apps/two_robot/smooth_path.h"
#include "apps/two_robot/two_robot_reader.h"
#include "apps/two_robot/two_robot_viewer.h"

#include "apps/common/command_line.h"
#include "apps/common/library_failure.h"
#include "apps/common/out_of_memory.h"
#include "apps/common/same_file.h"
#include "planner/input_checks.h"
#include "planner/planning_steps.h"
#include "planner/written_path.h"
#include "viewer/window_settings.h"

#include <CGAL/exceptions.h>

#include <GL/glut.h>

#include <boost/program_options.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <string>

namespace po = boost::program_options;

namespace {

const char* const program = "duoglide";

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

// The refusal of a path that no path of doubles through its cells follows.
std::string too_fine_line(const Point_2& near) {
  return "the scene is finer than the path text can hold: a path exists, but "
         "near (" +
         duoglide::coordinate_text(near.x()) + ", " +
         duoglide::coordinate_text(near.y()) +
         ") no points written as doubles keep it clear of every obstacle";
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

// What the command line asks for.
struct Run_options {
  std::string input_file_name;  // empty: standard input
  bool smooth = false;
  bool gui = false;
};

// The output stream: the named output file, opened (and emptied) only once
// the run knows what it writes, so that a run that ends early leaves an
// existing file as it was; else standard output.
class Output {
public:
  // False, after the one-line report, when the file cannot be opened.
  bool open() {
    if (duoglide::output_file_name.empty()) return true;
    errno = 0;
    file.open(duoglide::output_file_name);
    if (file) return true;
    std::cerr << program << ": cannot open the output file \""
              << duoglide::output_file_name << "\"" << reason() << std::endl;
    return false;
  }

  std::ostream& stream() {
    return duoglide::output_file_name.empty() ? std::cout : file;
  }

  // False, after the one-line report, when the text could not be written.
  bool flush() {
    if (stream().flush()) return true;
    std::cerr << program << ": cannot write the path";
    if (!duoglide::output_file_name.empty())
      std::cerr << " to \"" << duoglide::output_file_name << "\"";
    std::cerr << std::endl;
    return false;
  }

private:
  static std::string reason() {
    return errno != 0 ? std::string(": ") + std::strerror(errno)
                      : std::string();
  }

  std::ofstream file;
};

// Reads, checks and plans the problem, writes its path and shows the
// window; `doing` names the step under way, for a report of exhausted
// memory.
int plan_and_write(const Run_options& run, int& argc, char** argv,
                   const char*& doing) {
  using namespace duoglide;

  doing = "reading the problem";
  std::ifstream input_file;
  const std::string input_name =
      run.input_file_name.empty() ? "standard input" : run.input_file_name;
  Read_report report;
  if (!run.input_file_name.empty() &&
      !open_problem_file(run.input_file_name, input_file, report)) {
    std::cerr << program << ": " << report.message(input_name) << std::endl;
    return 1;
  }
  std::istream& in = run.input_file_name.empty() ? std::cin : input_file;
  Polygon_2 room, robot;
  std::vector<Polygon_2> obstacles;
  Point_2 source(0, 0), target(0, 0);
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

  doing = "planning";
  Planning_steps steps;
  plan_steps(robot, obstacles, room, source, target, std::cerr, steps);
  Output output;
  if (steps.path.size() == 1) {
    if (!output.open()) return 1;
    std::cout << no_path_line(source, target) << std::endl;
    return 1;
  }
  if (steps.path.empty())
    std::cout << "Source or target are not in free space!" << std::endl;

  // The text holds doubles: every point between the source and the target
  // is one, chosen so that the path clears as it reads back. The smoothing
  // then shortens that path, so that it keeps what the text holds.
  doing = "choosing the path's doubles";
  Written_path written =
      written_path(steps.arrangement, steps.cells, steps.path);
  if (!written.clear) {
    if (!output.open()) return 1;
    std::cerr << program << ": " << too_fine_line(written.too_fine_near)
              << std::endl;
    return 1;
  }
  std::vector<Point_2>& path = written.points;
  if (run.smooth) {
    doing = "smoothing the path";
    smooth_path(path, steps.undecomposed);
  }

  doing = "writing the path";
  path_drawable = Polyline_drawable(path, path_colour.red, path_colour.green,
                                    path_colour.blue);
  if (!output.open()) return 1;
  write_path(output.stream(), path);
  if (!output.flush()) return 1;
  if (!run.gui) return 0;

  doing = "showing the window";
  const CGAL::Bbox_2 box = fill_scene(obstacles, robot, source,
                                      steps.c_obstacles, steps.free_regions);
  open_window(argc, argv, box);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace duoglide;
  throw_on_exhausted_number_memory();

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

  Run_options run;
  if (vm.count("input-file"))
    run.input_file_name = vm["input-file"].as<std::string>();
  if (vm.count("output-file"))
    output_file_name = vm["output-file"].as<std::string>();
  run.smooth = vm.count("smooth") != 0;
  run.gui = vm.count("gui") != 0;

  // Writing the path over the problem would lose the problem.
  if (is_input_file(output_file_name, run.input_file_name)) {
    std::cerr << program << ": the output file \"" << output_file_name
              << "\" is the input file" << std::endl;
    return 1;
  }

  // The input checks keep out what the geometry library refuses; should it
  // refuse something all the same, or should memory run out, the run ends
  // with one line.
  const char* doing = "starting";
  try {
    return plan_and_write(run, argc, argv, doing);
  } catch (const CGAL::Failure_exception& e) {
    std::cerr << program << ": internal error: " << describe_library_failure(e)
              << std::endl;
    return 2;
  } catch (const std::bad_alloc&) {
    std::cerr << program << ": out of memory while " << doing << std::endl;
    return 2;
  }
}

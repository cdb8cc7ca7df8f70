// Times each step of a planning run on generated problems of growing size.
//
//   plan_bench [--vary obstacles|room|robot] [--sizes 10,20,50,...]
//              [--seed N] [--robot square|triangle|l|round|star]
//              [--robot-vertices N] [--obstacles K]
//              [--room rectangle|notched|walled|comb|round|zigzag|coast|
//                      corridor]
//              [--room-vertices N] [--in-teeth] [--touching | --both-sides]
//              [--across-walls F]
//              [--no-room] [--no-smooth]
//              [--write-paths FILE | --compare-paths FILE]
//
// The sizes are the obstacle count (the default), the room's vertex count
// (--vary room: comb, round, zig-zag, coast or corridor rooms) or the
// vertex count of a nearly round robot or, with --robot star, of a spiky
// star (--vary robot). Each size runs in a child process of
// its own, so that its peak memory is its own. Prints one row per size: the
// obstacle count, the room's and the robot's vertex counts, the seconds
// spent in each step (as the planning run measures them), the size of the
// arrangement (vertices/edges/faces) before and after the decomposition,
// the number of walls, the path's points, the peak resident memory, the
// smoothing's seconds, its tries per second and the whole run with
// smoothing over the run without; then the growth ratios.
//
// --write-paths records, per size, a digest of the decomposed arrangement,
// the path and the smoothed path (exact rationals); --compare-paths checks a
// later build against such a record point for point.

#include "bench/arrangement_digest.h"
#include "bench/large_rooms.h"
#include "bench/problem_generator.h"
#include "bench/result_record.h"
#include "planner/planning_steps.h"
#include "planner/stopwatch.h"

#include "apps/two_robot/smooth_path.h"

#include <CGAL/Random.h>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Path_record { none, write, compare };

// What the sizes count.
enum class Dimension { obstacles, room, robot };

struct Bench_options {
  Dimension dimension = Dimension::obstacles;
  std::vector<int> sizes;  // empty: the dimension's default sizes
  Generator_options problem;
  bool obstacles_given = false;
  bool room_given = false;
  bool smooth = true;
  bool without_room = false;  // as Duoglide plans without its room option
  Path_record record = Path_record::none;
  std::string record_file;
};

// What one size reports back to the parent.
struct Size_result {
  int k = 0;
  bool ok = false;
  double build = 0;  // C-obstacles, free regions and the arrangement
  double total = 0;  // every planning step
  double smooth = 0;  // the smoothing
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

// The sizes and the problem that each dimension runs when the command line
// does not say: obstacles 10 .. 1000; comb rooms of 204 to 20,004 vertices
// with one obstacle; round robots of 8 to 64 vertices among 100 obstacles,
// or star robots of 250 to 2,000 vertices among 20.
void set_dimension_defaults(Bench_options& options) {
  Generator_options& problem = options.problem;
  switch (options.dimension) {
    case Dimension::obstacles:
      if (options.sizes.empty()) options.sizes = {10, 20, 50, 100, 200, 500, 1000};
      break;
    case Dimension::room:
      if (options.sizes.empty()) options.sizes = {204, 2004, 20004};
      if (!options.room_given) problem.room = Room_shape::comb;
      if (!options.obstacles_given) problem.obstacles = 1;
      break;
    case Dimension::robot:
      if (problem.robot == Robot_shape::star) {
        if (options.sizes.empty()) options.sizes = {250, 500, 1000, 2000};
        if (!options.obstacles_given) problem.obstacles = 20;
        break;
      }
      if (options.sizes.empty()) options.sizes = {8, 16, 32, 64};
      problem.robot = Robot_shape::round;
      if (!options.obstacles_given) problem.obstacles = 100;
      break;
  }
}

bool parse_arguments(int argc, char** argv, Bench_options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-smooth") {
      options.smooth = false;
      continue;
    }
    if (arg == "--no-room") {
      options.without_room = true;
      continue;
    }
    if (arg == "--in-teeth") {
      options.problem.ends_in_teeth = true;
      continue;
    }
    if (arg == "--touching") {
      options.problem.corridor = Corridor_kind::touching;
      continue;
    }
    if (arg == "--both-sides") {
      options.problem.corridor = Corridor_kind::both_sides;
      continue;
    }
    const bool has_value = i + 1 < argc;
    const std::string value = has_value ? argv[i + 1] : "";
    if (arg == "--sizes" && has_value) {
      if (!parse_sizes(value, options.sizes)) return false;
    } else if (arg == "--vary" && has_value) {
      if (value == "obstacles") options.dimension = Dimension::obstacles;
      else if (value == "room") options.dimension = Dimension::room;
      else if (value == "robot") options.dimension = Dimension::robot;
      else return false;
    } else if (arg == "--obstacles" && has_value) {
      options.problem.obstacles = std::atoi(value.c_str());
      options.obstacles_given = true;
    } else if (arg == "--robot-vertices" && has_value) {
      options.problem.robot_vertices = std::atoi(value.c_str());
    } else if (arg == "--room-vertices" && has_value) {
      options.problem.room_vertices = std::atoi(value.c_str());
    } else if (arg == "--seed" && has_value) {
      options.problem.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (arg == "--robot" && has_value) {
      if (value == "square") options.problem.robot = Robot_shape::square;
      else if (value == "triangle") options.problem.robot = Robot_shape::triangle;
      else if (value == "l") options.problem.robot = Robot_shape::l_shape;
      else if (value == "round") options.problem.robot = Robot_shape::round;
      else if (value == "star") options.problem.robot = Robot_shape::star;
      else return false;
    } else if (arg == "--room" && has_value) {
      if (value == "rectangle") options.problem.room = Room_shape::rectangle;
      else if (value == "notched") options.problem.room = Room_shape::notched;
      else if (value == "walled") options.problem.room = Room_shape::walled;
      else if (value == "comb") options.problem.room = Room_shape::comb;
      else if (value == "round") options.problem.room = Room_shape::round;
      else if (value == "zigzag") options.problem.room = Room_shape::zigzag;
      else if (value == "coast") options.problem.room = Room_shape::coast;
      else if (value == "corridor") options.problem.room = Room_shape::corridor;
      else return false;
      options.room_given = true;
    } else if (arg == "--across-walls" && has_value) {
      options.problem.across_walls = std::strtod(value.c_str(), nullptr);
    } else if (arg == "--write-paths" && has_value) {
      options.record = Path_record::write;
      options.record_file = value;
    } else if (arg == "--compare-paths" && has_value) {
      options.record = Path_record::compare;
      options.record_file = value;
    } else {
      return false;
    }
    ++i;
  }
  set_dimension_defaults(options);
  return true;
}

// The generator options that a record was made with: a record is only
// compared with a run of the same problems.
// Every size's record is headed by "k <size> <problem key>".
const std::string record_prefix = "k ";

std::string problem_key(const Generator_options& o, bool without_room) {
  std::ostringstream out;
  out << "seed " << o.seed << " robot " << static_cast<int>(o.robot)
      << " room " << static_cast<int>(o.room) << " across-walls "
      << o.across_walls;
  if (o.robot == Robot_shape::round || o.robot == Robot_shape::star)
    out << " robot-vertices " << o.robot_vertices;
  if (is_large_room(o.room))
    out << " room-vertices " << o.room_vertices << " obstacles " << o.obstacles;
  if (o.room == Room_shape::comb && o.ends_in_teeth) out << " in teeth";
  if (o.room == Room_shape::corridor && o.corridor != Corridor_kind::plain)
    out << (o.corridor == Corridor_kind::touching ? " touching" : " both sides");
  if (without_room) out << " without room";
  return out.str();
}

// One size's record: its header line, the digest, the path and the
// smoothed path.
std::string path_record(int k, const Generator_options& o, bool without_room,
                        const std::string& digest,
                        const std::vector<Point_2>& path,
                        const std::vector<Point_2>& smoothed) {
  std::ostringstream out;
  out << record_prefix << k << ' ' << problem_key(o, without_room) << '\n'
      << digest << '\n';
  write_points(out, "path", path);
  write_points(out, "smoothed", smoothed);
  return out.str();
}

// Without smoothing, only the part of a record before the smoothed path.
std::string unsmoothed_part(const std::string& record) {
  const std::size_t at = record.find("\nsmoothed ");
  return at == std::string::npos ? record : record.substr(0, at + 1);
}

bool check_record(const Bench_options& options, int k,
                  std::string record) {
  if (!options.smooth) record = unsmoothed_part(record);
  if (options.record == Path_record::write) {
    std::ofstream out(options.record_file, std::ios::app);
    out << record;
    return static_cast<bool>(out);
  }
  if (options.record == Path_record::compare) {
    const std::string header = record.substr(0, record.find('\n'));
    std::ifstream in(options.record_file);
    const auto records = read_records(in, record_prefix);
    const auto found = records.find(header.substr(record_prefix.size()));
    if (found == records.end()) {
      std::fprintf(stderr, "k = %d: no record for \"%s\" in %s\n", k,
                   header.c_str(), options.record_file.c_str());
      return false;
    }
    const std::string recorded =
        options.smooth ? found->second : unsmoothed_part(found->second);
    const std::string difference = first_difference(recorded, record);
    if (!difference.empty()) {
      std::fprintf(stderr, "k = %d: differs from the record, %s\n", k,
                   difference.c_str());
      return false;
    }
  }
  return true;
}

double peak_memory_mb() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Plans one size and prints its row; runs in the child process. The build
// and total times go back to the parent through `report`, with the
// smoothing's.
bool bench_one(int k, const Bench_options& options, FILE* report) {
  Generator_options o = options.problem;
  switch (options.dimension) {
    case Dimension::obstacles: o.obstacles = k; break;
    case Dimension::room: o.room_vertices = k; break;
    case Dimension::robot: o.robot_vertices = k; break;
  }
  Problem_input problem = generate_problem(o);
  if (options.without_room) problem.set_room(Polygon_2());

  // The steps of a planning run are those of the programs, timed by the
  // run itself.
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(problem.get_robot(), problem.get_obstacles(), problem.get_room(),
             problem.get_source(), problem.get_target(), messages, steps);
  const Step_seconds& t = steps.seconds;
  const std::vector<Point_2>& path = steps.path;

  // The smoothing takes milliseconds where the planning takes seconds: it
  // is repeated (on the same path with the same seed, so with the same
  // result) until the repeats took a second, and its time is
  // their mean.
  std::vector<Point_2> smoothed = path;
  double t_smooth = 0;
  std::size_t tries = 0;
  if (options.smooth && smoothed.size() >= 2) {
    const double enough = 1.0;
    const int most = 50;
    double spent = 0;
    int runs = 0;
    while (runs < most && (runs == 0 || spent < enough)) {
      smoothed = path;
      CGAL::Random random(o.seed);
      Stopwatch watch;
      tries = duoglide::smooth_path(smoothed, steps.undecomposed, random);
      spent += watch.lap();
      ++runs;
    }
    t_smooth = spent / runs;
  }

  const double build = t.c_obstacles + t.free_regions + t.arrangement;
  const double total = t.total();
  bool ok = true;
  if (options.record != Path_record::none)
    ok = check_record(options, k,
                      path_record(k, o, options.without_room,
                                  arrangement_digest(steps.arrangement), path,
                                  smoothed));

  const double tries_per_second = t_smooth > 0 ? tries / t_smooth : 0;
  std::printf("%6zu %6zu %6zu %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f  "
              "%-18s %-18s %6zu %5zu %8.1f %8.3f %8.0f %6.2f%s\n",
              problem.get_obstacles().size(), problem.get_room().size(),
              problem.get_robot().size(), t.c_obstacles, t.free_regions,
              t.arrangement, t.decomposition, t.repair, t.outside, t.path,
              total, arrangement_size(steps.undecomposed).c_str(),
              arrangement_size(steps.arrangement).c_str(), steps.wall_count,
              path.size(), peak_memory_mb(), t_smooth, tries_per_second,
              (total + t_smooth) / total, ok ? "" : "  PATHS DIFFER");
  std::fflush(stdout);
  std::fprintf(report, "%d %d %.9g %.9g %.9g\n", k, ok ? 1 : 0, build, total,
               t_smooth);
  return ok;
}

// Runs one size in a child process and reads back its times.
Size_result run_size(int k, const Bench_options& options) {
  Size_result result;
  result.k = k;
  FILE* report = std::tmpfile();
  if (report == nullptr) return result;
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const bool ok = bench_one(k, options, report);
    std::fflush(report);
    std::_Exit(ok ? 0 : 3);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    std::fclose(report);
    return result;
  }
  std::rewind(report);
  int reported_k = 0, ok = 0;
  if (std::fscanf(report, "%d %d %lf %lf %lf", &reported_k, &ok,
                  &result.build, &result.total, &result.smooth) == 5)
    result.ok = ok == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  else
    std::printf("%6d  failed (status %d)\n", k, status);
  std::fclose(report);
  return result;
}

const Size_result* find_size(const std::vector<Size_result>& results, int k) {
  for (const Size_result& r : results)
    if (r.k == k && r.total > 0) return &r;
  return nullptr;
}

// Growth of the total from each size to the next.
void print_steps(const std::vector<Size_result>& results, const char* name,
                 const char* target) {
  for (std::size_t i = 1; i < results.size(); ++i)
    if (results[i - 1].total > 0 && results[i].total > 0)
      std::printf("total(%s %d) / total(%s %d) = %.1f%s\n", name,
                  results[i].k, name, results[i - 1].k,
                  results[i].total / results[i - 1].total, target);
}

// Growth of the smoothing's time from each size to the next.
void print_smoothing_steps(const std::vector<Size_result>& results,
                           const char* name, const char* target) {
  for (std::size_t i = 1; i < results.size(); ++i)
    if (results[i - 1].smooth > 0 && results[i].smooth > 0)
      std::printf("smooth(%s %d) / smooth(%s %d) = %.1f%s\n", name,
                  results[i].k, name, results[i - 1].k,
                  results[i].smooth / results[i - 1].smooth, target);
}

void print_ratios(const Bench_options& options,
                  const std::vector<Size_result>& results) {
  if (options.dimension == Dimension::room) {
    print_steps(results, "room", " (target at most 15 per tenfold size)");
    if (options.smooth) {
      print_smoothing_steps(results, "room",
                            " (target at most 15 per tenfold size)");
      for (const Size_result& r : results)
        if (r.total > 0 && r.k >= 2000)
          std::printf("room %d: (total + smooth) / total = %.2f (target at "
                      "most 2)\n",
                      r.k, (r.total + r.smooth) / r.total);
    }
    return;
  }
  if (options.dimension == Dimension::robot) {
    print_steps(results, "robot", "");
    return;
  }
  const Size_result* small = find_size(results, 100);
  const Size_result* large = find_size(results, 1000);
  if (large != nullptr)
    std::printf("k = 1000: total / arrangement build = %.2f (target at most 2)\n",
                large->total / large->build);
  if (small != nullptr && large != nullptr)
    std::printf("total(1000) / total(100) = %.1f (target at most 20)\n",
                large->total / small->total);
}

}  // namespace

int main(int argc, char** argv) {
  Bench_options options;
  if (!parse_arguments(argc, argv, options)) {
    std::cerr << "usage: plan_bench [--vary obstacles|room|robot] "
                 "[--sizes 10,20,50] [--seed N] "
                 "[--robot square|triangle|l|round|star] [--robot-vertices N] "
                 "[--obstacles K] "
                 "[--room rectangle|notched|walled|comb|round|zigzag|coast|"
                 "corridor] "
                 "[--room-vertices N] [--in-teeth] [--touching | --both-sides] "
                 "[--across-walls F] [--no-room] [--no-smooth] "
                 "[--write-paths FILE | --compare-paths FILE]"
              << std::endl;
    return 1;
  }
  if (options.record == Path_record::write) {
    std::ofstream truncate(options.record_file, std::ios::trunc);
    if (!truncate) {
      std::cerr << "plan_bench: cannot write " << options.record_file
                << std::endl;
      return 1;
    }
  }
  std::printf("seconds per step; arrangement as vertices/edges/faces; path in "
              "points (1: no path, 0: source or target not free); peak "
              "resident memory in MB; smoothing not in the total, its tries "
              "per second and (total + smooth) / total beside it\n");
  std::printf("%6s %6s %6s %8s %8s %8s %8s %8s %8s %8s %8s  %-18s %-18s %6s %5s "
              "%8s %8s %8s %6s\n",
              "k", "room", "robot", "c-obst", "free-reg", "arrange", "decomp", "repair",
              "outside", "path", "total", "before", "after", "walls", "path",
              "peak-MB", "smooth", "tries/s", "+S");
  std::vector<Size_result> results;
  bool all_ok = true;
  for (int k : options.sizes) {
    results.push_back(run_size(k, options));
    all_ok = all_ok && results.back().ok;
  }
  print_ratios(options, results);
  if (options.record == Path_record::compare)
    std::printf(all_ok ? "paths: same as the record\n"
                       : "paths: DIFFER from the record\n");
  return all_ok ? 0 : 2;
}

// Times the convex partition that the robot's swept walls and the drawn
// regions use, on outlines of growing size: the rooms of growing vertex
// count (comb, nearly round, zig-zag), a staircase, and the free region of a
// comb room with the robot, which is what Sologlide's scene splits. For
// comparison it also times Greene's sweep-based partition where that
// succeeds. It is not a test.
//
//   partition_bench [--sizes 1000,10000,35000] [--runs 3] [--no-greene]
//                   [--only comb|round|zigzag|staircase|stair-turned|comb-free]
//   partition_bench --scene 20004
//
// --scene plans the comb room of about that many vertices (one obstacle, a
// unit-square robot) as Sologlide does and times the building of its
// window's scene, every region split into convex pieces.

#include "bench/large_rooms.h"
#include "planner/convex_partition.h"
#include "planner/path_planner_algorithm.h"
#include "planner/problem_info.h"
#include "viewer/scene.h"

#include <CGAL/Partition_traits_2.h>
#include <CGAL/exceptions.h>
#include <CGAL/partition_2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <list>
#include <sstream>
#include <string>
#include <vector>

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
      .count();
}

// The least of `runs` timings of the partition, and its piece count.
double time_partition(const Polygon_2& outline, int runs, std::size_t& pieces) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    pieces = convex_partition(outline).size();
    best = std::min(best, seconds_since(start));
  }
  return best;
}

// Greene's partition of the counter-clockwise form once; negative when its
// own checks refuse the outline.
double time_greene(const Polygon_2& outline, std::size_t& pieces) {
  Polygon_2 ccw = outline;
  if (!ccw.is_counterclockwise_oriented()) ccw.reverse_orientation();
  typedef CGAL::Partition_traits_2<Kernel>::Polygon_2 Piece;
  std::vector<Piece> parts;
  const auto start = std::chrono::steady_clock::now();
  try {
    CGAL::greene_approx_convex_partition_2(ccw.vertices_begin(),
                                           ccw.vertices_end(),
                                           std::back_inserter(parts));
  } catch (const CGAL::Failure_exception&) {
    return -1;
  }
  pieces = parts.size();
  return seconds_since(start);
}

Polygon_2 room_of(Room_shape shape, int vertices) {
  Generator_options options;
  options.room = shape;
  options.room_vertices = vertices;
  options.obstacles = 0;
  return generate_large_room_problem(options).get_room();
}

// The free region of a comb room for a square robot one unit across: the
// largest hole of the swept walls.
Polygon_2 comb_free_region(int vertices) {
  Polygon_2 robot;
  robot.push_back(Point_2(Number_type(1, 2), Number_type(1, 2)));
  robot.push_back(Point_2(Number_type(-1, 2), Number_type(1, 2)));
  robot.push_back(Point_2(Number_type(-1, 2), Number_type(-1, 2)));
  robot.push_back(Point_2(Number_type(1, 2), Number_type(-1, 2)));
  std::vector<Polygon_2> regions;
  add_room_walls(robot, room_of(Room_shape::comb, vertices), regions);
  Polygon_2 largest;
  for (const Polygon_2& r : regions)
    if (r.size() > largest.size()) largest = r;
  return largest;
}

// Plans the comb room as Sologlide does and times its scene.
int time_scene(int vertices) {
  Generator_options options;
  options.room = Room_shape::comb;
  options.room_vertices = vertices;
  options.obstacles = 1;
  Problem_input problem = generate_large_room_problem(options);
  problem.set_robot(make_robot(options));
  auto start = std::chrono::steady_clock::now();
  Path_planner_algorithm planner(&problem);
  const Problem_info result = planner.run();
  const double planning = seconds_since(start);
  if (result.get_input() == nullptr) return 1;
  start = std::chrono::steady_clock::now();
  std::list<Region_drawable> items;
  add_scene(problem.get_obstacles(), problem.get_robot(), problem.get_source(),
            result.get_c_obstacles(), result.get_free_regions(), true, items);
  const double scene = seconds_since(start);
  std::size_t pieces = 0, region_vertices = 0;
  for (const Region_drawable& item : items)
    pieces += item.outer_pieces.size() + item.inner_pieces.size();
  for (const Polygon_2& f : result.get_free_regions())
    region_vertices += f.size();
  std::printf("comb room of %zu vertices: planned in %.3f s; scene of %zu "
              "regions (free regions %zu vertices) in %zu pieces built in "
              "%.3f s\n",
              problem.get_room().size(), planning, items.size(),
              region_vertices, pieces, scene);
  return 0;
}

std::vector<int> parse_sizes(const char* text) {
  std::vector<int> sizes;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) sizes.push_back(std::atoi(item.c_str()));
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {1000, 10000, 35000};
  int runs = 3;
  bool greene = true;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--sizes") && i + 1 < argc)
      sizes = parse_sizes(argv[++i]);
    else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--no-greene"))
      greene = false;
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
      only = argv[++i];
    else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc)
      return time_scene(std::atoi(argv[++i]));
    else {
      std::fprintf(stderr,
                   "usage: partition_bench [--sizes a,b,...] [--runs n] "
                   "[--no-greene] [--only outline] | --scene vertices\n");
      return 1;
    }
  }
  std::printf("%-12s %8s %10s %8s %10s %8s\n", "outline", "vertices",
              "seconds", "pieces", "greene-s", "pieces");
  for (int size : sizes) {
    const auto wanted = [&](const char* name) {
      return only.empty() || only == name;
    };
    std::vector<std::pair<std::string, Polygon_2>> outlines;
    if (wanted("comb")) outlines.push_back({"comb", room_of(Room_shape::comb, size)});
    if (wanted("round")) outlines.push_back({"round", room_of(Room_shape::round, size)});
    if (wanted("zigzag"))
      outlines.push_back({"zigzag", room_of(Room_shape::zigzag, size)});
    if (wanted("staircase"))
      outlines.push_back({"staircase", staircase(std::max(1, (size - 2) / 2))});
    if (wanted("stair-turned"))  // as the planner reflects a staircase robot
      outlines.push_back(
          {"stair-turned", half_turn(staircase(std::max(1, (size - 2) / 2)))});
    if (wanted("comb-free")) outlines.push_back({"comb-free", comb_free_region(size)});
    for (const auto& named : outlines) {
      std::size_t pieces = 0, greene_pieces = 0;
      const double t = time_partition(named.second, runs, pieces);
      std::printf("%-12s %8zu %10.3f %8zu", named.first.c_str(),
                  named.second.size(), t, pieces);
      if (greene) {
        const double g = time_greene(named.second, greene_pieces);
        if (g < 0)
          std::printf(" %10s %8s\n", "fails", "-");
        else
          std::printf(" %10.3f %8zu\n", g, greene_pieces);
      } else {
        std::printf("\n");
      }
      std::fflush(stdout);
    }
  }
  return 0;
}

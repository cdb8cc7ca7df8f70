// The flag repair, the roadmap's edge points and the roadmap's construction
// that test cells through their sides and search a plain graph of the
// roadmap's pieces, against the ways that tested every point against the
// whole boundary of its cell and put the pieces into an arrangement after
// isolated vertices
// (tests/support/whole_boundary_steps.h): the same flags, the same roadmap
// (every vertex with its neighbours in the order the search visits them),
// the same paths. On families whose cells carry many vertices: corridors
// with side rooms (also touching themselves, and on both sides), combs,
// staircases, floor plans, unions of cells with holes, and generated scenes
// with non-convex robots; and on scenes far out and free regions that share
// slanted edges, where the pieces are not always plain and the roadmap is
// an arrangement as before.

#include "bench/arrangement_digest.h"
#include "bench/large_rooms.h"
#include "bench/problem_generator.h"
#include "planner/cell_interior.h"
#include "planner/cell_sides.h"
#include "planner/face_location.h"
#include "planner/free_cells.h"
#include "planner/path_planner_algorithm.h"
#include "planner/plain_roadmap.h"
#include "planner/planning_steps.h"
#include "planner/roadmap_graph.h"
#include "tests/support/far_scenes.h"
#include "tests/support/partition_shapes.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"
#include "tests/support/whole_boundary_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Long_cell_case {
  std::vector<Polygon_with_holes_2> c_obstacles;
  std::vector<Polygon_2> free_regions;
  std::vector<Point_2> queries;  // planned between, one after the other
};

struct Long_cell_recipe {
  std::string name;
  std::function<Long_cell_case()> make;
};

std::ostream& operator<<(std::ostream& out, const Long_cell_recipe& r) {
  return out << r.name;
}

Long_cell_case from_problem(const Problem_input& problem) {
  Long_cell_case c;
  const Polygon_2 robot = reflect_robot(problem.get_robot());
  c.c_obstacles = make_c_obstacles(robot, problem.get_obstacles());
  if (problem.get_room().size() > 0)
    add_room_walls(robot, problem.get_room(), c.free_regions);
  c.queries = {problem.get_source(), problem.get_target()};
  return c;
}

Long_cell_recipe generated(const std::string& name, Generator_options o) {
  return {name, [o] { return from_problem(generate_problem(o)); }};
}

// A room and a small square robot, planned between points spread over the
// room's box (those outside the free space are planned too: both ways must
// say so alike).
Long_cell_recipe in_room(const std::string& name, std::function<Polygon_2()> room,
                         double half_side, int grid) {
  return {name, [=] {
            Problem_input problem;
            const Polygon_2 outline = room();
            problem.set_room(outline);
            problem.set_robot(rectangle(-half_side, -half_side, half_side, half_side));
            Long_cell_case c = from_problem(problem);
            const CGAL::Bbox_2 box = outline.bbox();
            c.queries.clear();
            for (int i = 0; i < grid; ++i)
              for (int j = 0; j < grid; ++j) {
                const int k = (i % 2 == 0) ? j : grid - 1 - j;
                c.queries.push_back(Point_2(
                    box.xmin() + (box.xmax() - box.xmin()) * (i + 0.37) / grid,
                    box.ymin() + (box.ymax() - box.ymin()) * (k + 0.41) / grid));
              }
            return c;
          }};
}

std::vector<Long_cell_recipe> cases() {
  std::vector<Long_cell_recipe> list;
  const struct {
    const char* name;
    Corridor_kind kind;
  } corridors[] = {{"Corridor", Corridor_kind::plain},
                   {"CorridorTouching", Corridor_kind::touching},
                   {"CorridorBothSides", Corridor_kind::both_sides}};
  const struct {
    const char* name;
    Robot_shape shape;
  } robots[] = {{"Square", Robot_shape::square},
                {"Triangle", Robot_shape::triangle},
                {"L", Robot_shape::l_shape}};
  for (const auto& corridor : corridors)
    for (const auto& robot : robots) {
      Generator_options o;
      o.room = Room_shape::corridor;
      o.corridor = corridor.kind;
      o.room_vertices = 124;
      o.obstacles = 3;
      o.robot = robot.shape;
      list.push_back(generated(std::string(corridor.name) + robot.name, o));
    }
  const struct {
    const char* name;
    Room_shape room;
    int vertices;
  } rooms[] = {{"Comb", Room_shape::comb, 124},
               {"Zigzag", Room_shape::zigzag, 80},
               {"Coast", Room_shape::coast, 100}};
  for (const auto& room : rooms)
    for (const auto& robot : robots) {
      Generator_options o;
      o.room = room.room;
      o.room_vertices = room.vertices;
      o.obstacles = 4;
      o.robot = robot.shape;
      list.push_back(generated(std::string(room.name) + robot.name, o));
    }
  for (int s = 0; s < 3; ++s) {
    Generator_options o;
    o.obstacles = 12;
    o.seed = 40 + s;
    o.robot = robots[s].shape;
    o.room = s == 0 ? Room_shape::rectangle
                    : (s == 1 ? Room_shape::notched : Room_shape::walled);
    o.across_walls = 0.3;
    list.push_back(generated(std::string("Generated") + robots[s].name, o));
  }
  list.push_back(in_room("Staircase", [] { return staircase(14); }, 0.2, 5));
  list.push_back(
      in_room("TurnedStaircase", [] { return half_turn(staircase(11)); }, 0.1, 5));
  for (unsigned seed = 1; seed <= 3; ++seed)
    list.push_back(in_room("FloorPlan" + std::to_string(seed), [seed] {
      return random_floor_plan(seed, 10, 9, true).outer_boundary();
    }, 0.15, 6));
  // Unions of grid cells as C-obstacles, with holes and touching corners,
  // in a room: many cells meet the holes' long sides.
  for (unsigned seed = 1; seed <= 2; ++seed)
    list.push_back({"CellUnion" + std::to_string(seed), [seed] {
                      Long_cell_case c;
                      c.c_obstacles = random_cell_union(seed, 9, 0.45);
                      c.free_regions = {reversed(rectangle(-1, -1, 10, 10))};
                      for (int i = 0; i < 9; ++i)
                        c.queries.push_back(Point_2(-0.5 + i * 1.21, 9.5 - i * 1.17));
                      return c;
                    }});
  // Free regions that share slanted edges (as given here, not as swept
  // walls make them): cells meet across edges that are not walls, so that
  // a cell's point has neighbours below, above and beside it, and the
  // order of its pieces depends on all of them.
  const std::vector<std::vector<Point_2>> bands[] = {
      {{Point_2(0, 0), Point_2(12, 0), Point_2(12, 3), Point_2(0, 7)},
       {Point_2(0, 7), Point_2(12, 3), Point_2(12, 9), Point_2(0, 11)},
       {Point_2(0, 11), Point_2(12, 9), Point_2(12, 12), Point_2(0, 12)}},
      {{Point_2(0, 0), Point_2(12, 0), Point_2(12, 4), Point_2(8, 7),
        Point_2(4, 3), Point_2(0, 6)},
       {Point_2(0, 6), Point_2(4, 3), Point_2(8, 7), Point_2(12, 4),
        Point_2(12, 12), Point_2(6, 9), Point_2(0, 12)},
       {Point_2(0, 12), Point_2(6, 9), Point_2(12, 12), Point_2(6, 14)}}};
  for (int b = 0; b < 2; ++b)
    list.push_back({"SlantedBands" + std::to_string(b + 1), [regions = bands[b]] {
                      Long_cell_case c;
                      for (const std::vector<Point_2>& band : regions) {
                        Polygon_2 region(band.begin(), band.end());
                        c.free_regions.push_back(reversed(region));
                      }
                      c.c_obstacles = {Polygon_with_holes_2(rectangle(3, 4, 4, 5.5)),
                                       Polygon_with_holes_2(rectangle(7, 7.5, 8.5, 8.25)),
                                       Polygon_with_holes_2(make_polygon(
                                           {Point_2(9, 1), Point_2(11, 1.5),
                                            Point_2(10, 2.5)}))};
                      for (int i = 0; i < 5; ++i)
                        for (int j = 0; j < 5; ++j)
                          c.queries.push_back(Point_2(0.7 + 2.3 * i,
                                                      0.6 + 2.4 * ((i % 2) ? 4 - j : j)));
                      return c;
                    }});
  // Scenes far out, whose cells are a few doubles wide: edge points that
  // rounding moves off their edges, pieces that may not lie apart.
  const struct {
    const char* name;
    Robot_shape robot;
    Room_shape room;
    double offset;
    int units;
  } far[] = {{"FarLDoors", Robot_shape::l_shape, Room_shape::walled, 1e16, 2},
             {"FarTriangleNotched", Robot_shape::triangle, Room_shape::notched, 1e16, 3},
             {"FarSquareDoors", Robot_shape::square, Room_shape::walled, 1e20, 2}};
  for (const auto& family : far)
    for (unsigned seed = 1; seed <= 3; ++seed) {
      Generator_options o;
      o.obstacles = 5;
      o.seed = seed;
      o.robot = family.robot;
      o.room = family.room;
      const double offset = family.offset;
      const int units = family.units;
      list.push_back({family.name + std::to_string(seed), [=] {
                        Problem_input moved;
                        if (!move_far_out(generate_problem(o), offset, units, moved))
                          return Long_cell_case{};
                        return from_problem(moved);
                      }});
    }
  return list;
}

struct Decomposed {
  Arrangement_2 arr;
  std::set<Halfedge_handle> walls;
};

// Builds and decomposes the case; the flags beside the walls are repaired
// by the planner's way or by the reference.
void decompose(const Long_cell_case& c, bool by_sides, Decomposed& d) {
  build_arrangement(c.c_obstacles, c.free_regions, d.arr);
  const Arrangement_2 undecomposed(d.arr);
  Path_planner_algorithm::add_vertical_decomposition(d.arr, d.walls);
  if (by_sides)
    repair_wall_flags(d.arr, d.walls, undecomposed);
  else
    whole_boundary_flag_repair(d.walls, undecomposed);
  if (!c.free_regions.empty())
    forbid_faces_outside_free_regions(d.arr, c.free_regions, d.walls);
}

std::vector<Face_handle> free_faces_holding(const Arrangement_2& arr,
                                            const Point_2& p) {
  std::vector<Face_handle> faces;
  for (const Face_const_handle& f : faces_holding(arr, p))
    if (is_free(f)) faces.push_back(Path_planner_algorithm::non_const_face(f));
  return faces;
}

// Every vertex of the roadmap with the far ends of its outgoing halfedges
// in the order that the search's graph view gives them, sorted by vertex;
// then the points of the source and target vertices.
std::string roadmap_text(const Roadmap& roadmap) {
  std::vector<std::string> vertices;
  for (auto v = roadmap.graph.vertices_begin();
       v != roadmap.graph.vertices_end(); ++v) {
    std::ostringstream out;
    out << v->point() << " :";
    if (!v->is_isolated()) {
      auto first = v->incident_halfedges();
      auto h = first;
      do out << " | " << h->source()->point();
      while (++h != first);
    }
    vertices.push_back(out.str());
  }
  std::sort(vertices.begin(), vertices.end());
  std::ostringstream out;
  for (const std::string& v : vertices) out << v << '\n';
  for (const Vertex_handle& v : roadmap.sources) out << "source " << v->point() << '\n';
  for (const Vertex_handle& v : roadmap.targets) out << "target " << v->point() << '\n';
  return out.str();
}

// The same for the plain graph.
std::string roadmap_text(const Plain_roadmap& roadmap) {
  std::vector<std::string> vertices;
  for (std::size_t v = 0; v < roadmap.points.size(); ++v) {
    std::ostringstream out;
    out << roadmap.points[v] << " :";
    for (const std::size_t u : roadmap.neighbours[v])
      out << " | " << roadmap.points[u];
    vertices.push_back(out.str());
  }
  std::sort(vertices.begin(), vertices.end());
  std::ostringstream out;
  for (const std::string& v : vertices) out << v << '\n';
  for (const std::size_t v : roadmap.sources) out << "source " << roadmap.points[v] << '\n';
  for (const std::size_t v : roadmap.targets) out << "target " << roadmap.points[v] << '\n';
  return out.str();
}

std::string path_text(const std::vector<Point_2>& path) {
  std::ostringstream out;
  out << path.size() << ":";
  for (const Point_2& p : path) out << ' ' << p;
  return out.str();
}

class LongCellMethods : public testing::TestWithParam<Long_cell_recipe> {};

TEST_P(LongCellMethods, GiveTheSameFlagsRoadmapsAndPaths) {
  const Long_cell_case c = GetParam().make();
  Decomposed fast, reference;
  decompose(c, true, fast);
  decompose(c, false, reference);
  ASSERT_EQ(arrangement_digest(fast.arr), arrangement_digest(reference.arr));
  int roadmaps = 0;
  for (std::size_t i = 0; i + 1 < c.queries.size(); ++i) {
    const Point_2& s = c.queries[i];
    const Point_2& t = c.queries[i + 1];
    const std::vector<Face_handle> s_faces = free_faces_holding(fast.arr, s);
    const std::vector<Face_handle> t_faces = free_faces_holding(fast.arr, t);
    std::ostringstream planned;
    EXPECT_EQ(path_text(Path_planner_algorithm::find_path(reference.arr, s, t,
                                                          planned)),
              path_text(Path_planner_algorithm::find_path(fast.arr, s, t, planned)))
        << "from " << describe(s) << " to " << describe(t);
    if (s_faces.empty() || t_faces.empty()) continue;
    const Roadmap_pieces pieces =
        collect_roadmap_pieces(fast.arr, s_faces, t_faces, s, t);
    // In the decomposition's own scenes, those not a few doubles wide, the
    // pieces are plain.
    if (GetParam().name.rfind("Far", 0) != 0 &&
        GetParam().name.rfind("Slanted", 0) != 0) {
      EXPECT_TRUE(pieces.plain);
    }
    Roadmap old;
    isolated_first_roadmap(fast.arr, s_faces, t_faces, s, t, old);
    const std::string old_path = path_text(search_roadmap(old, s, t));
    if (pieces.plain) {
      Plain_roadmap plain;
      build_plain_roadmap(pieces, plain);
      ASSERT_EQ(roadmap_text(plain), roadmap_text(old))
          << "from " << describe(s) << " to " << describe(t);
      EXPECT_EQ(path_text(search_plain_roadmap(plain, s, t)), old_path);
    } else {
      Roadmap built;
      build_roadmap(pieces, built);
      ASSERT_EQ(roadmap_text(built), roadmap_text(old))
          << "from " << describe(s) << " to " << describe(t);
      EXPECT_EQ(path_text(search_roadmap(built, s, t)), old_path);
    }
    ++roadmaps;
  }
  EXPECT_GT(roadmaps, 0) << "no query in free space";
}

// Some scenes far out, and those with slanted shared edges, have pieces that
// are not plain, so that the comparison above also holds the roadmap's
// arrangement.
TEST(LongCellRoadmap, FineScenesAndSlantedEdgesAlsoTakeTheArrangement) {
  int far_not_plain = 0, slanted_not_plain = 0;
  for (const Long_cell_recipe& recipe : cases()) {
    const bool far = recipe.name.rfind("Far", 0) == 0;
    if (!far && recipe.name.rfind("Slanted", 0) != 0) continue;
    const Long_cell_case c = recipe.make();
    if (c.queries.size() < 2) continue;
    Decomposed d;
    decompose(c, true, d);
    const std::vector<Face_handle> s_faces = free_faces_holding(d.arr, c.queries[0]);
    const std::vector<Face_handle> t_faces = free_faces_holding(d.arr, c.queries[1]);
    if (s_faces.empty() || t_faces.empty()) continue;
    if (!collect_roadmap_pieces(d.arr, s_faces, t_faces, c.queries[0], c.queries[1])
             .plain)
      ++(far ? far_not_plain : slanted_not_plain);
  }
  EXPECT_GT(far_not_plain, 0);
  EXPECT_GT(slanted_not_plain, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, LongCellMethods, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Long_cell_recipe>& info) {
                           return info.param.name;
                         });

// The sides of a cell answer as its whole boundary does, for points inside,
// on every side and outside, on the cells of every family: long ones on
// four lines, slanted ones, those a few doubles wide.
TEST_P(LongCellMethods, CellSidesAnswerAsTheWholeBoundaryDoes) {
  Decomposed d;
  decompose(GetParam().make(), true, d);
  Cell_sides sides;
  std::size_t tested = 0;
  for (auto f = d.arr.faces_begin(); f != d.arr.faces_end(); ++f) {
    if (f->is_unbounded()) continue;
    std::vector<Point_2> points{Path_planner_algorithm::face_centroid(*f)};
    auto first = f->outer_ccb();
    auto h = first;
    do {
      const Point_2& a = h->source()->point();
      const Point_2& b = h->target()->point();
      points.push_back(a);
      points.push_back(CGAL::midpoint(a, b));
      points.push_back(Path_planner_algorithm::edge_midpoint(*h));
      points.push_back(a + (b - a) * Number_type(2));
    } while (++h != first);
    for (const Point_2& p : points) {
      ASSERT_EQ(sides.strictly_inside(p, f), strictly_inside_cell(p, f))
          << describe(p);
      ++tested;
    }
  }
  EXPECT_GT(tested, 100u);
}

// The column beside the side rooms is one long cell on four lines.
TEST(CellSides, KeepOneHalfedgePerLine) {
  Generator_options o;
  o.room = Room_shape::corridor;
  o.room_vertices = 84;
  o.obstacles = 0;
  Decomposed d;
  decompose(from_problem(generate_problem(o)), true, d);
  std::size_t most_vertices = 0, its_runs = 0;
  for (auto f = d.arr.faces_begin(); f != d.arr.faces_end(); ++f) {
    if (f->is_unbounded() || !is_free(f)) continue;
    std::size_t vertices = 0;
    auto first = f->outer_ccb();
    auto h = first;
    do ++vertices; while (++h != first);
    if (vertices > most_vertices) {
      most_vertices = vertices;
      its_runs = Cell_sides::runs(f).size();
    }
  }
  EXPECT_GT(most_vertices, 40u);
  EXPECT_EQ(its_runs, 4u);
}

}  // namespace

// The planner's decomposition and flag repair against the plain one-wall-
// at-a-time reference (tests/support/literal_decomposition.h): the same
// edges, the same flags, the same cell means (so the same boundary starts),
// and the same paths, also from and to points on walls, edges and vertices,
// where the answer depends on how the arrangement's records are linked.

#include "bench/problem_generator.h"
#include "bench/arrangement_digest.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "tests/support/literal_decomposition.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Method_case {
  std::string name;
  std::vector<Polygon_with_holes_2> c_obstacles;
  std::vector<Polygon_2> free_regions;
  std::vector<Point_2> queries;  // also planned between, besides the features
};

// A case by its name and how to build it: the generated cases' configuration
// spaces are built by the test that uses them, not by every test program's
// start (one program runs per test).
struct Method_recipe {
  std::string name;
  std::function<Method_case()> make;
};

std::ostream& operator<<(std::ostream& out, const Method_recipe& r) {
  return out << r.name;
}

Method_recipe as_recipe(Method_case c) {
  std::string name = c.name;
  return {name, [c = std::move(c)] { return c; }};
}

Point_2 pt(double x, double y) { return Point_2(x, y); }

Polygon_with_holes_2 region(std::initializer_list<Point_2> outer) {
  return Polygon_with_holes_2(make_polygon(outer));
}

Polygon_with_holes_2 box(double x0, double y0, double x1, double y1) {
  return region({pt(x0, y0), pt(x1, y0), pt(x1, y1), pt(x0, y1)});
}

Polygon_2 clockwise_box(double x0, double y0, double x1, double y1) {
  return make_polygon({pt(x0, y0), pt(x0, y1), pt(x1, y1), pt(x1, y0)});
}

// A generated problem's configuration space, as the planner builds it.
Method_case generated(const std::string& name, Generator_options options,
                      bool with_room) {
  const Problem_input problem = generate_problem(options);
  Method_case c;
  c.name = name;
  const Polygon_2 robot = reflect_robot(problem.get_robot());
  c.c_obstacles = make_c_obstacles(robot, problem.get_obstacles());
  if (with_room) add_room_walls(robot, problem.get_room(), c.free_regions);
  c.queries = {problem.get_source(), problem.get_target()};
  return c;
}

std::vector<Method_recipe> cases() {
  std::vector<Method_recipe> list;
  // Obstacles above one another without a room: walls through the
  // unbounded face close bounded cells there.
  list.push_back(as_recipe(
      {"StackedWithoutRoom",
       {box(0, 0, 2, 1), box(0.5, 3, 3, 4), box(-1, 6, 1, 7)},
       {},
       {pt(1.25, 2), pt(0.75, 5)}}));
  // A ring around a hole that holds another obstacle: holes inside holes.
  {
    Polygon_with_holes_2 ring(make_polygon(
        {pt(1, 1), pt(9, 1), pt(9, 9), pt(1, 9)}));
    ring.add_hole(clockwise_box(3, 3, 7, 7));
    list.push_back(as_recipe({"RingAroundAnObstacle",
                              {ring, box(4, 4.5, 6, 5.5)},
                              {clockwise_box(0, 0, 10, 10)},
                              {pt(0.5, 0.5), pt(5, 3.5), pt(5, 8)}}));
  }
  // Vertices on shared vertical lines, touching obstacles, a vertical edge.
  list.push_back(as_recipe({"SharedVerticalLines",
                            {box(1, 1, 2, 2), box(1, 3, 2, 4), box(2, 2, 3, 3),
                             region({pt(4, 1), pt(6, 1), pt(5, 5)}),
                             region({pt(5, 6), pt(7, 6), pt(6, 8)})},
                            {clockwise_box(0, 0, 8, 9)},
                            {pt(5, 0.5), pt(5, 5.5), pt(1.5, 2.5)}}));
  const Robot_shape robots[] = {Robot_shape::square, Robot_shape::triangle,
                                Robot_shape::l_shape};
  const Room_shape rooms[] = {Room_shape::rectangle, Room_shape::notched,
                              Room_shape::walled};
  for (int r = 0; r < 3; ++r)
    for (int s = 0; s < 3; ++s) {
      Generator_options o;
      o.obstacles = 6 + 7 * s;
      o.seed = 11 + 3 * r + s;
      o.robot = robots[r];
      o.room = rooms[s];
      o.across_walls = 0.3;
      o.near_doors = 0.3;
      const std::string name = "Generated" + std::to_string(r) +
                               std::to_string(s);
      list.push_back({name, [=] { return generated(name, o, true); }});
      list.push_back({name + "WithoutRoom",
                      [=] { return generated(name + "WithoutRoom", o, false); }});
    }
  return list;
}

struct Decomposed {
  Arrangement_2 arr;
  std::set<Halfedge_handle> walls;
};

// The faces outside the free regions, one face at a time for the reference
// and one group of faces joined by walls at a time for the planner's way.
void finish(Decomposed& d, const Method_case& c, bool by_groups) {
  if (c.free_regions.empty()) return;
  if (by_groups)
    forbid_faces_outside_free_regions(d.arr, c.free_regions, d.walls);
  else
    forbid_faces_outside_free_regions(d.arr, c.free_regions, {});
}

// Points where the path search's answer depends on the records: inside
// walls, inside other edges, at vertices; a few of each.
std::vector<Point_2> feature_points(Decomposed& d) {
  std::vector<Point_2> points;
  std::size_t i = 0;
  for (const Halfedge_handle& h : d.walls)
    if (i++ % 23 == 0)
      points.push_back(CGAL::midpoint(h->source()->point(), h->target()->point()));
  i = 0;
  for (auto e = d.arr.edges_begin(); e != d.arr.edges_end(); ++e)
    if (i++ % 31 == 0 && d.walls.count(Halfedge_handle(e)) == 0)
      points.push_back(CGAL::midpoint(e->source()->point(), e->target()->point()));
  i = 0;
  for (auto v = d.arr.vertices_begin(); v != d.arr.vertices_end(); ++v)
    if (i++ % 29 == 0) points.push_back(v->point());
  return points;
}

std::string plan(Arrangement_2& arr, const Point_2& s, const Point_2& t) {
  std::ostringstream out;
  const std::vector<Point_2> path =
      Path_planner_algorithm::find_path(arr, s, t, out);
  out << path.size() << ":";
  for (const Point_2& p : path) out << ' ' << p;
  return out.str();
}

class DecompositionMethods : public testing::TestWithParam<Method_recipe> {};

TEST_P(DecompositionMethods, GiveTheSameCellsFlagsAndPaths) {
  const Method_case c = GetParam().make();
  Arrangement_2 built;
  build_arrangement(c.c_obstacles, c.free_regions, built);
  const Arrangement_2 undecomposed(built);

  Decomposed literal{built, {}};
  literal_vertical_decomposition(literal.arr, literal.walls);
  literal_wall_flag_repair(literal.walls, undecomposed);
  finish(literal, c, false);

  Decomposed fast{built, {}};
  Path_planner_algorithm::add_vertical_decomposition(fast.arr, fast.walls);
  repair_wall_flags(fast.arr, fast.walls, undecomposed);
  finish(fast, c, true);

  EXPECT_TRUE(fast.arr.is_valid());
  EXPECT_EQ(first_face_not_a_cell(fast.arr), "");
  EXPECT_EQ(fast.walls.size(), literal.walls.size());
  for (const Halfedge_handle& h : fast.walls)
    EXPECT_EQ(fast.walls.count(h->twin()), 1u) << "twin missing";
  ASSERT_EQ(arrangement_digest(fast.arr), arrangement_digest(literal.arr));

  std::vector<Point_2> points = c.queries;
  for (const Point_2& p : feature_points(literal)) points.push_back(p);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    EXPECT_EQ(plan(fast.arr, points[i], points[i + 1]),
              plan(literal.arr, points[i], points[i + 1]))
        << "from " << describe(points[i]) << " to " << describe(points[i + 1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecompositionMethods, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Method_recipe>& info) {
                           return info.param.name;
                         });

// Cells that the walls split off carry the flag of the face they lie in
// before any repair: the repair reads them for midpoints on the walls.
TEST(DecompositionFlags, CellsInheritTheFlagOfTheFaceTheyLieIn) {
  // Walls inside the triangles, and walls between the box and the triangle
  // below it through the unbounded face.
  const std::vector<Polygon_2> obstacles = {
      make_polygon({pt(0, 0), pt(4, 0), pt(2, 3)}),
      make_polygon({pt(6, 0), pt(8, 1), pt(7, 4)}),
      make_polygon({pt(1, 5), pt(3, 5), pt(3, 6), pt(1, 6)})};
  Arrangement_2 arr = arrangement_of_union(obstacles);
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(arr, walls);
  int inside_walls = 0, outside_walls = 0;
  for (const Halfedge_handle& h : walls) {
    const Point_2 m = CGAL::midpoint(h->source()->point(), h->target()->point());
    bool inside = false;
    for (const Polygon_2& p : obstacles)
      inside = inside || p.bounded_side(m) == CGAL::ON_BOUNDED_SIDE;
    (inside ? inside_walls : outside_walls)++;
    EXPECT_EQ(h->face()->contained(), inside) << describe(m);
    EXPECT_EQ(h->twin()->face()->contained(), inside) << describe(m);
  }
  EXPECT_GT(inside_walls, 0);
  EXPECT_GT(outside_walls, 0);
}

}  // namespace

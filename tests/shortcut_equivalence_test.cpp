// The smoothing's shortcut test (a box tree over the undecomposed
// arrangement's edges and vertices) against the zone walk through the
// decomposed cells that it replaced, and against the library's
// do_intersect with a walk along a line, on seeded segments over generated
// scenes: segments through a vertex, along an edge, ending on an edge,
// across a wall only, inside one face, and at random.

#include "apps/two_robot/contact_tree.h"
#include "apps/two_robot/smooth_path.h"
#include "bench/problem_generator.h"
#include "planner/path_planner_algorithm.h"
#include "planner/planning_steps.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <CGAL/Arr_landmarks_point_location.h>
#include <CGAL/Arr_walk_along_line_point_location.h>
#include <CGAL/Arrangement_zone_2.h>
#include <CGAL/Random.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// ---- The zone walk through the decomposed cells (the former test) --------

// Follows a segment through the cells and stops at the first contact with
// anything but the inside of a wall.
class Zone_visitor {
public:
  typedef Arrangement_2::Vertex_handle Vertex_handle;
  typedef Arrangement_2::Halfedge_handle Halfedge_handle;
  typedef Arrangement_2::Face_handle Face_handle;
  typedef Arrangement_2::X_monotone_curve_2 X_monotone_curve_2;
  typedef std::pair<Halfedge_handle, bool> Result;

  explicit Zone_visitor(const std::unordered_set<const void*>& walls)
      : walls(&walls) {}

  void init(Arrangement_2*) { met = false; }

  Result found_subcurve(const X_monotone_curve_2&, Face_handle,
                        Vertex_handle left_v, Halfedge_handle left_he,
                        Vertex_handle right_v, Halfedge_handle right_he) {
    if (left_v != Vertex_handle() || right_v != Vertex_handle() ||
        !passable(left_he) || !passable(right_he))
      met = true;
    return Result(Halfedge_handle(), met);
  }

  Result found_overlap(const X_monotone_curve_2&, Halfedge_handle he,
                       Vertex_handle left_v, Vertex_handle right_v) {
    if (left_v != Vertex_handle() || right_v != Vertex_handle() ||
        !passable(he))
      met = true;
    return Result(Halfedge_handle(), met);
  }

  bool met_something() const { return met; }

private:
  bool passable(Halfedge_handle h) const {
    return h == Halfedge_handle() || walls->count(&*h) != 0;
  }

  const std::unordered_set<const void*>* walls;
  bool met = false;
};

// The decomposed copy of an undecomposed arrangement with its walls, and
// the zone walk of a segment through it.
class Zone_walk {
public:
  explicit Zone_walk(const Arrangement_2& undecomposed) : cells(undecomposed) {
    Path_planner_algorithm::add_vertical_decomposition(cells, wall_set);
    for (const Halfedge_handle& h : wall_set) walls.insert(&*h);
    location.attach(cells);
  }

  bool blocked(const Point_2& p, const Point_2& q) {
    Zone_visitor visitor(walls);
    CGAL::Arrangement_zone_2<Arrangement_2, Zone_visitor> zone(cells, &visitor);
    zone.init(Arr_segment_2(p, q), location);
    zone.compute_zone();
    return visitor.met_something();
  }

  Arrangement_2 cells;
  std::set<Halfedge_handle> wall_set;

private:
  std::unordered_set<const void*> walls;
  CGAL::Arr_landmarks_point_location<Arrangement_2> location;
};

// ---- Scenes --------------------------------------------------------------

struct Scene {
  std::string name;
  std::function<Arrangement_2()> make;
};

std::ostream& operator<<(std::ostream& out, const Scene& s) {
  return out << s.name;
}

Point_2 pt(double x, double y) { return Point_2(x, y); }

// The undecomposed arrangement of a generated problem, as a planning run
// builds it.
Arrangement_2 planned(Generator_options o, bool with_room) {
  Problem_input problem = generate_problem(o);
  if (!with_room) problem.set_room(Polygon_2());
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(problem.get_robot(), problem.get_obstacles(), problem.get_room(),
             problem.get_source(), problem.get_target(), messages, steps);
  return steps.undecomposed;
}

// The union of the polygons with the sides of a box around them inserted.
Arrangement_2 shapes_in_box(const std::vector<Polygon_2>& polygons, int x0,
                            int y0, int x1, int y1) {
  Arrangement_2 arr = arrangement_of_union(polygons);
  std::vector<Arr_segment_2> sides;
  for (const Segment_2& s : box_sides(x0, y0, x1, y1))
    sides.push_back(Arr_segment_2(s.source(), s.target()));
  CGAL::insert(arr, sides.begin(), sides.end());
  return arr;
}

// A staircase of `steps` unit steps up from (x, y), counter-clockwise.
Polygon_2 staircase(double x, double y, int steps) {
  Polygon_2 p;
  p.push_back(pt(x, y));
  p.push_back(pt(x + steps, y));
  for (int k = steps; k > 0; --k) {
    p.push_back(pt(x + k, y + steps - k + 1));
    p.push_back(pt(x + k - 1, y + steps - k + 1));
  }
  return p;
}

// A random orthogonal polygon: a histogram of columns of random heights on
// a common base, counter-clockwise.
Polygon_2 orthogonal(double x, double y, int columns, unsigned seed) {
  CGAL::Random random(seed);
  Polygon_2 p;
  p.push_back(pt(x, y));
  p.push_back(pt(x + columns, y));
  int previous = -1;
  for (int k = columns; k > 0; --k) {
    int h = random.get_int(1, 5);
    if (h == previous) h = h % 4 + 1;
    p.push_back(pt(x + k, y + h));
    p.push_back(pt(x + k - 1, y + h));
    previous = h;
  }
  return p;
}

std::vector<Scene> scenes() {
  std::vector<Scene> list;
  const Robot_shape robots[] = {Robot_shape::square, Robot_shape::triangle,
                                Robot_shape::l_shape, Robot_shape::round};
  const Room_shape rooms[] = {Room_shape::rectangle, Room_shape::notched,
                              Room_shape::walled};
  for (int r = 0; r < 4; ++r)
    for (int s = 0; s < 3; ++s) {
      Generator_options o;
      o.obstacles = 8 + 6 * s;
      o.seed = 40 + 3 * r + s;
      o.robot = robots[r];
      o.robot_vertices = 9;
      o.room = rooms[s];
      o.across_walls = 0.3;
      o.near_doors = 0.3;
      const std::string name = "Planned" + std::to_string(r) + std::to_string(s);
      list.push_back({name, [=] { return planned(o, true); }});
      if (s == 0)
        list.push_back({name + "WithoutRoom", [=] { return planned(o, false); }});
    }
  const Room_shape large_rooms[] = {Room_shape::comb, Room_shape::round,
                                    Room_shape::zigzag};
  for (int s = 0; s < 3; ++s) {
    Generator_options o;
    o.room = large_rooms[s];
    o.room_vertices = 60;
    o.obstacles = 3;
    o.robot = Robot_shape::triangle;
    list.push_back({"LargeRoom" + std::to_string(s),
                    [=] { return planned(o, true); }});
  }
  list.push_back({"Staircases", [] {
                    return shapes_in_box({staircase(0, 0, 5), staircase(7, 1, 3)},
                                         -2, -2, 12, 8);
                  }});
  list.push_back({"OrthogonalPolygons", [] {
                    return shapes_in_box({orthogonal(0, 0, 7, 5),
                                          orthogonal(8, 0, 5, 6),
                                          orthogonal(2, 6, 4, 7)},
                                         -1, -1, 15, 13);
                  }});
  // Vertices in the middle of straight sides, on shared lines.
  list.push_back({"CollinearVertices", [] {
                    return shapes_in_box(
                        {make_polygon({pt(0, 0), pt(1, 0), pt(2, 0), pt(3, 0),
                                       pt(3, 1), pt(3, 2), pt(1.5, 2), pt(0, 2),
                                       pt(0, 1)}),
                         make_polygon({pt(4, 0), pt(6, 0), pt(6, 2), pt(4, 2)}),
                         make_polygon({pt(0, 3), pt(3, 3), pt(3, 4), pt(0, 4)})},
                        -1, -1, 7, 5);
                  }});
  // Outlines that touch at a vertex or along part of a side.
  list.push_back({"TouchingOutlines", [] {
                    return shapes_in_box(
                        {rectangle(0, 0, 2, 2), rectangle(2, 2, 4, 4),
                         rectangle(4, 0, 6, 2), rectangle(0, 2, 1, 3),
                         make_polygon({pt(2, 0), pt(3, 1), pt(4, 0), pt(3, -1)})},
                        -2, -2, 8, 6);
                  }});
  // A ring around a hole that holds another obstacle.
  list.push_back({"Holes", [] {
                    return shapes_in_box(
                        {rectangle(0, 0, 9, 2), rectangle(0, 7, 9, 9),
                         rectangle(0, 0, 2, 9), rectangle(7, 0, 9, 9),
                         rectangle(4, 4, 5, 5)},
                        -1, -1, 10, 10);
                  }});
  return list;
}

// ---- Segments ------------------------------------------------------------

enum class Kind { vertex, along_edge, ends_on_edge, across_wall, one_face, random };
const char* const kind_names[] = {"through a vertex", "along an edge",
                                  "ending on an edge", "across a wall",
                                  "inside one face", "at random"};

struct Shortcut {
  Kind kind;
  Point_2 p, q;
};

// A rational in [0, 1] with a small denominator.
Number_type fraction(CGAL::Random& random) {
  const int d = random.get_int(1, 9);
  return Number_type(random.get_int(0, d + 1), d);
}

Point_2 between(const Point_2& a, const Point_2& b, const Number_type& t) {
  return a + (b - a) * t;
}

// The mean of a cell's vertices, inside it (the cells are convex).
Point_2 cell_mean(Face_const_handle f) {
  Number_type x = 0, y = 0;
  int n = 0;
  auto e = f->outer_ccb(), first = e;
  do {
    x += e->target()->point().x();
    y += e->target()->point().y();
    ++n;
  } while (++e != first);
  return Point_2(x / n, y / n);
}

std::vector<Shortcut> shortcuts(const Zone_walk& walk,
                                const Arrangement_2& undecomposed, int count,
                                unsigned seed) {
  CGAL::Random random(seed);
  std::vector<Point_2> vertices;
  for (auto v = undecomposed.vertices_begin(); v != undecomposed.vertices_end(); ++v)
    vertices.push_back(v->point());
  std::vector<Halfedge_const_handle> edges;
  for (auto e = undecomposed.edges_begin(); e != undecomposed.edges_end(); ++e)
    edges.push_back(e);
  std::vector<Halfedge_const_handle> walls;
  for (const Halfedge_handle& h : walk.wall_set)
    if (!h->face()->is_unbounded() && !h->twin()->face()->is_unbounded())
      walls.push_back(h);
  std::vector<Face_const_handle> cells;
  for (auto f = walk.cells.faces_begin(); f != walk.cells.faces_end(); ++f)
    if (!f->is_unbounded()) cells.push_back(f);
  const CGAL::Bbox_2 box = CGAL::bbox_2(vertices.begin(), vertices.end());

  auto any_vertex = [&] { return vertices[random.get_int(0, int(vertices.size()))]; };
  auto any_edge = [&] { return edges[random.get_int(0, int(edges.size()))]; };
  auto in_cell = [&](Face_const_handle f) {
    // Between the cell's mean and one of its vertices, short of the vertex.
    const Point_2 mean = cell_mean(f);
    auto e = f->outer_ccb();
    for (int k = random.get_int(0, 5); k > 0; --k) ++e;
    return between(mean, e->target()->point(),
                   Number_type(random.get_int(0, 16), 16));
  };
  auto anywhere = [&] {
    const double margin = 1;
    return Point_2(random.get_double(box.xmin() - margin, box.xmax() + margin),
                   random.get_double(box.ymin() - margin, box.ymax() + margin));
  };

  std::vector<Shortcut> list;
  while (static_cast<int>(list.size()) < count) {
    const Kind kind = static_cast<Kind>(list.size() % 6);
    Point_2 p, q;
    switch (kind) {
      case Kind::vertex: {
        // Ending at a vertex, or through it and beyond.
        const Point_2 v = any_vertex();
        p = random.get_bool() ? anywhere() : any_vertex();
        q = v + (v - p) * Number_type(random.get_int(0, 3), 2);
        break;
      }
      case Kind::along_edge: {
        const Halfedge_const_handle e = any_edge();
        const Point_2 &a = e->source()->point(), &b = e->target()->point();
        // From before the edge's middle to after it: within the edge, or
        // beyond one end or both.
        const Number_type half(1, 2);
        const Number_type s = random.get_bool() ? fraction(random) - half
                                                : fraction(random) * half;
        const Number_type t = half + (random.get_bool() ? fraction(random)
                                                        : fraction(random) * half);
        p = between(a, b, s);
        q = between(a, b, t);
        break;
      }
      case Kind::ends_on_edge: {
        const Halfedge_const_handle e = any_edge();
        q = between(e->source()->point(), e->target()->point(),
                    Number_type(random.get_int(1, 16), 16));
        p = random.get_bool() || cells.empty()
                ? anywhere()
                : in_cell(cells[random.get_int(0, int(cells.size()))]);
        break;
      }
      case Kind::across_wall: {
        if (walls.empty()) continue;
        // Close to the middle of a wall, into the two cells beside it.
        const Halfedge_const_handle w = walls[random.get_int(0, int(walls.size()))];
        const Point_2 m = CGAL::midpoint(w->source()->point(), w->target()->point());
        const Number_type t(1, random.get_int(2, 65));
        p = between(m, cell_mean(w->face()), t);
        q = between(m, cell_mean(w->twin()->face()), t);
        break;
      }
      case Kind::one_face: {
        if (cells.empty()) continue;
        const Face_const_handle f = cells[random.get_int(0, int(cells.size()))];
        p = in_cell(f);
        q = in_cell(f);
        break;
      }
      case Kind::random:
        p = random.get_bool() ? anywhere() : any_vertex();
        q = random.get_bool() ? anywhere() : any_vertex();
        break;
    }
    if (p == q) continue;
    list.push_back({kind, p, q});
  }
  return list;
}

std::string describe_segment(const Shortcut& s) {
  std::ostringstream out;
  out << kind_names[static_cast<int>(s.kind)] << ": " << s.p << " to " << s.q;
  return out.str();
}

class ShortcutEquivalence : public ::testing::TestWithParam<Scene> {};

// 800 segments per scene, over 25 scenes.
TEST_P(ShortcutEquivalence, BoxTreeAnswersAsTheZoneWalkAndTheLibrary) {
  Arrangement_2 undecomposed = GetParam().make();
  Zone_walk walk(undecomposed);
  const CGAL::Arr_walk_along_line_point_location<Arrangement_2> location(undecomposed);
  std::vector<Segment_2> edge_segments;
  for (auto e = undecomposed.edges_begin(); e != undecomposed.edges_end(); ++e)
    edge_segments.push_back(Segment_2(e->source()->point(), e->target()->point()));
  const duoglide::Contact_tree tree(edge_segments, {});

  int blocked[6] = {0}, free[6] = {0};
  for (const Shortcut& s : shortcuts(walk, undecomposed, 800, 7)) {
    const bool expected = walk.blocked(s.p, s.q);
    ASSERT_EQ(tree.touches(s.p, s.q), expected) << describe_segment(s);
    ASSERT_EQ(tree.touches(s.q, s.p), expected) << describe_segment(s);
    ASSERT_EQ(CGAL::do_intersect(undecomposed, Arr_segment_2(s.p, s.q), location),
              expected)
        << describe_segment(s);
    (expected ? blocked : free)[static_cast<int>(s.kind)]++;
  }
  // The kinds are what they say: contact always blocks, one face never.
  for (Kind k : {Kind::vertex, Kind::along_edge, Kind::ends_on_edge})
    EXPECT_EQ(free[static_cast<int>(k)], 0) << kind_names[static_cast<int>(k)];
  EXPECT_EQ(blocked[static_cast<int>(Kind::one_face)], 0);
  EXPECT_GT(blocked[static_cast<int>(Kind::random)], 0);
  if (!walk.wall_set.empty()) {
    EXPECT_GT(free[static_cast<int>(Kind::across_wall)], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShortcutEquivalence,
                         ::testing::ValuesIn(scenes()),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                           return info.param.name;
                         });

// ---- The box tree on its own ---------------------------------------------

// A tree is built whole, from lists or from contents gathered one by one:
// none exists before it is built, so none can answer "touches nothing"
// because its nodes are missing.
static_assert(!std::is_default_constructible<duoglide::Contact_tree>::value,
              "a box tree is built in its constructor");
static_assert(!std::is_convertible<duoglide::Contact_tree::Contents,
                                   duoglide::Contact_tree>::value,
              "a box tree is built from its contents only on purpose");

// Isolated points, segments that share ends, a vertical and a horizontal
// one, and a tree deep enough to have inner nodes; built from lists and
// from contents gathered one by one, in another order.
TEST(ContactTree, TouchesExactlyTheClosedSegmentsAndPoints) {
  std::vector<Segment_2> edges{seg(0, 0, 4, 0), seg(4, 0, 4, 4), seg(4, 4, 0, 0)};
  for (int k = 0; k < 40; ++k) edges.push_back(seg(10 + k, 0, 10 + k, 1));
  const std::vector<Point_2> points{pt(-3, -3), Point_2(Number_type(1, 3), 7)};
  const duoglide::Contact_tree from_lists(edges, points);
  duoglide::Contact_tree::Contents contents;
  for (const Point_2& a : points) contents.add_point(a);
  for (auto e = edges.rbegin(); e != edges.rend(); ++e)
    contents.add_segment(e->source(), e->target());
  const duoglide::Contact_tree gathered(std::move(contents));
  struct Case {
    const char* name;
    Point_2 p, q;
    bool touches;
  };
  const Case cases[] = {
      {"inside the triangle", pt(3, 1), pt(3.5, 2), false},
      {"through a shared end", pt(5, -1), pt(3, 1), true},
      {"along a side", pt(1, 0), pt(2, 0), true},
      {"along the diagonal beyond it", pt(-1, -1), pt(5, 5), true},
      {"on the diagonal's line past its end", pt(5, 5), pt(6, 6), false},
      {"ending on a side", pt(2, -1), pt(2, 0), true},
      {"stopping just short of a side", pt(2, -1),
       Point_2(2, Number_type(-1, 1000000)), false},
      {"through an isolated point", pt(-4, -4), pt(-2, -2), true},
      {"at an isolated point", Point_2(Number_type(1, 3), 7),
       Point_2(Number_type(1, 3), 8), true},
      {"past an isolated point", Point_2(Number_type(1, 3) + Number_type(1, 1000000), 6),
       Point_2(Number_type(1, 3) + Number_type(1, 1000000), 8), false},
      {"between the posts", pt(12.5, -1), pt(12.5, 2), false},
      {"across the posts", pt(9, 0.5), pt(60, 0.5), true},
      {"over the posts", pt(9, 1.5), pt(60, 1.5), false},
      {"over the posts touching one's top", pt(9, 1.5), pt(31, 0.5), true},
      {"a point on a post", pt(20, 0.5), pt(20, 0.5), true},
      {"a point between the posts", pt(20.5, 0.5), pt(20.5, 0.5), false},
  };
  for (const duoglide::Contact_tree* tree : {&from_lists, &gathered}) {
    SCOPED_TRACE(tree == &from_lists ? "from lists" : "gathered");
    EXPECT_EQ(tree->size(), 45u);
    for (const Case& c : cases) {
      EXPECT_EQ(tree->touches(c.p, c.q), c.touches) << c.name;
      EXPECT_EQ(tree->touches(c.q, c.p), c.touches) << c.name;
    }
  }
  const duoglide::Contact_tree empty({}, {});
  EXPECT_FALSE(empty.touches(pt(0, 0), pt(1, 1)));
  const duoglide::Contact_tree nothing_gathered{duoglide::Contact_tree::Contents()};
  EXPECT_FALSE(nothing_gathered.touches(pt(0, 0), pt(1, 1)));
}

// Coordinates that doubles do not hold: the filters must not drop a
// contact that only exact arithmetic sees.
TEST(ContactTree, ContactsCloserThanADoubleCanTell) {
  const Number_type third(1, 3);
  // A segment from (0, 0) to (3, 1) holds (1, 1/3) exactly.
  const duoglide::Contact_tree tree({seg(0, 0, 3, 1)}, {});
  EXPECT_TRUE(tree.touches(Point_2(1, third), Point_2(1, 5)));
  const Number_type eps =
      Number_type(1) / Number_type(std::string("1000000000000000000000000"));
  EXPECT_FALSE(tree.touches(Point_2(1, third + eps), Point_2(1, 5)));
  EXPECT_TRUE(tree.touches(Point_2(1, third + eps), Point_2(1, -5)));
}

}  // namespace

// The input checks: each input that the geometry library refuses, or that
// the planner cannot carry, gets its one line; everything that plans is let
// through.

#include "planner/input_checks.h"
#include "planner/planning_steps.h"
#include "tests/support/polygon_compare.h"
#include "tests/support/shapes.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

// Tests the input check find_input_problem, which returns an empty string for an acceptable
// problem and otherwise one line naming the first bad item. Problem_values starts as a plannable
// problem: a 10 by 10 room, a square obstacle in its middle, a unit square robot, source (1, 1)
// and target (8, 8). The with_ helpers change one member, so each case differs from it in exactly
// one item. Bad cases must give their exact message, and good cases must pass the check and plan
// without throwing. A seeded random test holds the room check against a pair-by-pair reference
// built from alternate and crossing_vertex_by_pairs.
const Polygon_2 square_room = make_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
const Polygon_2 unit_robot = make_polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
const Polygon_2 small_obstacle = make_polygon({{4, 4}, {6, 4}, {6, 6}, {4, 6}});

struct Problem_values {
  Polygon_2 room = square_room;
  std::vector<Polygon_2> obstacles = {small_obstacle};
  Polygon_2 robot = unit_robot;
  Point_2 source = Point_2(1, 1);
  Point_2 target = Point_2(8, 8);
};

// The room comes first in the argument order of find_input_problem, while plan_steps below takes
// the robot, then the obstacles, then the room.
std::string check(const Problem_values& p) {
  return find_input_problem(p.room, p.obstacles, p.robot, p.source, p.target);
}

// The messages and the steps are dropped; the tests only look at whether plan_steps throws.
void plan(const Problem_values& p) {
  Planning_steps steps;
  std::ostringstream messages;
  plan_steps(p.robot, p.obstacles, p.room, p.source, p.target, messages, steps);
}

// A problem that the check must reject, with the exact line expected for it.
struct Bad_case {
  const char* name;
  Problem_values problem;
  std::string message;
  // Whether planning it anyway ends in a failed check of the geometry
  // library (the others would plan something meaningless or overflow).
  bool library_refuses;
};

// Each with_ helper returns the default problem with one member replaced, so a wrong message can
// only come from that member.
Problem_values with_room(const Polygon_2& room) {
  Problem_values p;
  p.room = room;
  return p;
}
Problem_values with_obstacles(const std::vector<Polygon_2>& obstacles) {
  Problem_values p;
  p.obstacles = obstacles;
  return p;
}
Problem_values with_robot(const Polygon_2& robot) {
  Problem_values p;
  p.robot = robot;
  return p;
}
Problem_values with_ends(const Point_2& source, const Point_2& target) {
  Problem_values p;
  p.source = source;
  p.target = target;
  return p;
}

// Messages number vertices and edges from 1, and edge k runs from vertex k to vertex k + 1, with
// the last edge wrapping round to vertex 1. In the repeated-vertex room, vertices 2 and 3 are both
// (10, 0), so edge 2 is empty. In the closed room, edge 5 joins vertex 5 and vertex 1, which are
// both (0, 0). Coordinates are printed as doubles, so 1e200 appears as 1e+200.
std::vector<Bad_case> bad_cases() {
  return {
      {"room of one vertex", with_room(make_polygon({{0, 0}})),
       "room: has 1 vertex; a room needs at least 3 (or none, for no room)",
       false},
      {"room of two vertices", with_room(make_polygon({{0, 0}, {10, 0}})),
       "room: has 2 vertices; a room needs at least 3 (or none, for no room)",
       false},
      {"room vertex repeated",
       with_room(make_polygon({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}})),
       "room: edge 2 has no length (vertices 2 and 3 are both (10, 0))", false},
      {"room closed by repeating its first vertex",
       with_room(make_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})),
       "room: edge 5 has no length (vertices 5 and 1 are both (0, 0))", false},
      {"self-crossing room",
       with_room(make_polygon({{0, 0}, {20, 10}, {20, 0}, {0, 10}})),
       "room: edges 1 and 3 cross each other (its outline must not cross "
       "itself)",
       false},
      {"bow-tie room",
       with_room(make_polygon({{0, 0}, {10, 0}, {0, 10}, {10, 10}})),
       "room: edges 2 and 4 cross each other (its outline must not cross "
       "itself)",
       false},
      // Edge 4 crosses edge 1, and edge 5 crosses it too: the pair named is
      // the first in vertex order.
      {"room whose late edge crosses its first",
       with_room(make_polygon({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, -2}, {0, 10}})),
       "room: edges 1 and 4 cross each other (its outline must not cross "
       "itself)",
       false},
      // Crossings at a vertex: the outline runs through the inside of an
      // edge there, or passes one point twice, its two passages crossing.
      {"room crossing itself at a vertex inside an edge",
       with_room(make_polygon({{0, 0}, {5, 5}, {10, 10}, {10, 0}, {0, 10}})),
       "room: its outline crosses itself at vertex 2 (5, 5) (it may touch "
       "itself there, but not cross)",
       false},
      {"room passing one vertex twice, crossing there",
       with_room(make_polygon({{0, 0}, {4, 4}, {8, 8}, {8, 0}, {4, 4}, {0, 8}})),
       "room: its outline crosses itself at vertex 2 (4, 4) (it may touch "
       "itself there, but not cross)",
       false},
      {"pentagram whose crossings are vertices of both edges",
       with_room(make_polygon({{6, 10}, {-3, 1}, {-4, 0}, {-7, -3}, {-4, 2},
                               {-2.125, 5.125}, {-1, 7}, {-1.5, 5.5}, {-3, 1},
                               {-4, -2}, {-4, 0}, {-4, 2}, {-4, 4},
                               {-2.125, 5.125}, {-1.5, 5.5}})),
       "room: its outline crosses itself at vertex 2 (-3, 1) (it may touch "
       "itself there, but not cross)",
       false},
      {"obstacle of two points",
       with_obstacles({small_obstacle, make_polygon({{1, 7}, {3, 7}})}),
       "obstacle 2: its points span no area (their convex hull has 2 vertices)",
       true},
      {"obstacle of one point", with_obstacles({make_polygon({{1, 7}})}),
       "obstacle 1: its points span no area (their convex hull has 1 vertex)",
       true},
      {"obstacle without points", with_obstacles({Polygon_2()}),
       "obstacle 1: its points span no area (their convex hull has 0 vertices)",
       false},
      {"clockwise obstacle",
       with_obstacles({make_polygon({{4, 4}, {4, 6}, {6, 6}, {6, 4}})}),
       "obstacle 1: its outline runs clockwise", true},
      {"self-crossing obstacle",
       with_obstacles({make_polygon({{4, 4}, {6, 6}, {6, 4}, {4, 6}})}),
       "obstacle 1: its outline crosses or touches itself", true},
      {"robot without vertices", with_robot(Polygon_2()),
       "robot: has 0 vertices; a robot needs at least 3", false},
      {"robot of two vertices", with_robot(make_polygon({{0, 0}, {1, 0}})),
       "robot: has 2 vertices; a robot needs at least 3", false},
      {"robot with a repeated vertex",
       with_robot(make_polygon({{0, 0}, {1, 0}, {1, 0}, {0, 1}})),
       "robot: vertices 2 and 3 are both (1, 0) (its outline must not touch "
       "itself)",
       true},
      {"robot touching itself at a vertex",
       with_robot(make_polygon({{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}})),
       "robot: vertices 3 and 6 are both (1, 1) (its outline must not touch "
       "itself)",
       true},
      {"robot on one line", with_robot(make_polygon({{0, 0}, {1, 0}, {2, 0}})),
       "robot: all its vertices lie on one line, so it has no area", true},
      {"self-crossing robot",
       with_robot(make_polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}})),
       "robot: its outline crosses itself", true},
      {"robot folding back over an edge",
       with_robot(make_polygon({{0, 0}, {2, 0}, {1, 0}, {1, 1}})),
       "robot: its outline crosses itself", true},
      {"source far out", with_ends(Point_2(1e200, 1), Point_2(8, 8)),
       "source: (1e+200, 1) lies too far out (coordinates are limited to "
       "1e+150 in magnitude)",
       false},
      {"target far out", with_ends(Point_2(1, 1), Point_2(8, -1e151)),
       "target: (8, -1e+151) lies too far out (coordinates are limited to "
       "1e+150 in magnitude)",
       false},
      {"robot vertex far out",
       with_robot(make_polygon({{0, 0}, {1e160, 0}, {0, 1}})),
       "robot: vertex 2 (1e+160, 0) lies too far out (coordinates are limited "
       "to 1e+150 in magnitude)",
       false},
      {"room vertex far out",
       with_room(make_polygon({{0, 0}, {10, 0}, {10, 1e300}, {0, 10}})),
       "room: vertex 3 (10, 1e+300) lies too far out (coordinates are limited "
       "to 1e+150 in magnitude)",
       false},
  };
}

// The message must match character for character and must stay on a single line with no newline.
TEST(InputChecks, NameEachBadInputInOneLine) {
  for (const Bad_case& c : bad_cases()) {
    SCOPED_TRACE(c.name);
    const std::string message = check(c.problem);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

// The checks stand where the geometry library would fail its own.
TEST(InputChecks, TheLibraryRefusesWhatTheyReject) {
  // Only cases flagged library_refuses are planned. For each of them, planning without the check
  // must end in CGAL::Failure_exception.
  for (const Bad_case& c : bad_cases()) {
    if (!c.library_refuses) continue;
    SCOPED_TRACE(c.name);
    EXPECT_THROW(plan(c.problem), CGAL::Failure_exception);
  }
}

// The room, the obstacle and the robot are all bad at once. Repairing them from the front shows
// that the report always names the earliest bad item in input order.
TEST(InputChecks, ReportTheFirstItemInInputOrder) {
  Problem_values p;
  p.room = make_polygon({{0, 0}, {10, 0}});
  p.obstacles = {make_polygon({{1, 1}})};
  p.robot = make_polygon({{0, 0}, {1, 0}});
  // The substring lengths 5, 11 and 6 are the lengths of "room:", "obstacle 1:" and "robot:".
  EXPECT_EQ(check(p).substr(0, 5), "room:");
  p.room = square_room;
  EXPECT_EQ(check(p).substr(0, 11), "obstacle 1:");
  // With no obstacles left, only the two-vertex robot is still bad.
  p.obstacles.clear();
  EXPECT_EQ(check(p).substr(0, 6), "robot:");
}

// A good case carries no message, because a good problem must give an empty string.
struct Good_case {
  const char* name;
  Problem_values problem;
};

// An empty polygon stands for no room at all, as the room messages allow ("or none, for no room").
Problem_values without_room() {
  Problem_values p;
  p.room = Polygon_2();
  return p;
}

// These are shapes a stricter check might refuse but the planner carries. They include a clockwise
// robot and room, collinear vertices, a room touching itself, T-junctions and slits, an obstacle
// across the wall, and a source outside the room. A clockwise obstacle, by contrast, is among the
// bad cases.
std::vector<Good_case> good_cases() {
  return {
      {"the plain problem", Problem_values()},
      {"no room", without_room()},
      {"no obstacles", with_obstacles({})},
      {"clockwise robot", with_robot(make_polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}))},
      {"robot with a vertex in the middle of a side",
       with_robot(make_polygon({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0, 1}}))},
      {"non-convex robot",
       with_robot(make_polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}))},
      {"robot away from its reference point",
       with_robot(make_polygon({{2, 2}, {3, 2}, {3, 3}, {2, 3}}))},
      {"clockwise room",
       with_room(make_polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}))},
      {"room with a vertex in the middle of a side",
       with_room(make_polygon({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}))},
      {"room running straight on through collinear vertices",
       with_room(make_polygon({{0, 0}, {3, 0}, {6, 0}, {10, 0}, {10, 5},
                               {10, 10}, {0, 10}}))},
      {"room touching itself at a vertex",
       with_room(make_polygon({{0, 0}, {4, 0}, {4, 4}, {8, 4}, {8, 8}, {4, 8},
                               {4, 4}, {0, 4}}))},
      {"room touching itself at a vertex from both sides",
       with_room(make_polygon({{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {2, 2}}))},
      {"room with a vertex on the inside of another edge (a T-junction)",
       with_room(make_polygon({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 0},
                               {4, 10}, {0, 10}}))},
      {"room with a slit",
       with_room(make_polygon({{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 4},
                               {5, 10}, {0, 10}}))},
      {"room of three triangles touching at one vertex",
       with_room(make_polygon({{4, 4}, {8, 3}, {8, 5}, {4, 4}, {5, 8}, {3, 8},
                               {4, 4}, {0, 5}, {0, 3}}))},
      {"non-convex obstacle",
       with_obstacles({make_polygon({{4, 4}, {8, 4}, {8, 8}, {7, 8}, {7, 5}, {4, 5}})})},
      {"obstacle across the wall",
       with_obstacles({make_polygon({{-1, 4}, {2, 4}, {2, 6}, {-1, 6}})})},
      {"source outside the room", with_ends(Point_2(-5, -5), Point_2(8, 8))},
      {"large coordinates",
       [] {
         // Coordinates up to 1e12 lie far inside the 1e+150 limit of the bad cases, so they must
         // both pass the check and plan. The obstacle triangle turns left and so runs
         // counter-clockwise.
         Problem_values p;
         p.room = make_polygon({{0, 0}, {1e12, 0}, {1e12, 1e12}, {0, 1e12}});
         p.obstacles = {make_polygon({{4e11, 4e11}, {6e11, 4e11}, {6e11, 6e11}})};
         p.robot = make_polygon({{0, 0}, {1e9, 0}, {0, 1e9}});
         p.source = Point_2(1e10, 1e10);
         p.target = Point_2(9e11, 9e11);
         return p;
       }()},
  };
}

// Both conditions must hold for each case: the check returns an empty string and plan_steps does
// not throw.
TEST(InputChecks, LetThroughEverythingThatPlans) {
  for (const Good_case& c : good_cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check(c.problem), "");
    EXPECT_NO_THROW(plan(c.problem));
  }
}

// The room check held against the definition, pair by pair, on random
// outlines of a few vertices on a 5 by 5 grid, which meet themselves in
// every way: at shared vertices, vertices inside edges, along edges. Where
// no two edges cross inside, the outline crosses itself exactly where two
// passages through one point have four different directions that
// alternate round it.
bool alternate(const Vector_2& a, const Vector_2& b, const Vector_2& c,
               const Vector_2& d) {
  // The directions' angles in [0, 4) by half-turns and orientation.
  auto less = [](const Vector_2& u, const Vector_2& v) {
    // The half index is 0 for angles in [0, pi), which covers the upper half-plane and the
    // positive x-axis, and 1 for the rest. Within the same half, a left turn from u to v puts u
    // first. For example, (1, 0) comes before (0, 1), and both come before (0, -1).
    const int hu = u.y() > 0 || (u.y() == 0 && u.x() > 0) ? 0 : 1;
    const int hv = v.y() > 0 || (v.y() == 0 && v.x() > 0) ? 0 : 1;
    return hu != hv ? hu < hv : CGAL::orientation(u, v) == CGAL::LEFT_TURN;
  };
  // Two vectors count as the same when neither comes first, which means the same direction
  // regardless of length. For example, (1, 1) and (2, 2) are the same.
  auto same = [&](const Vector_2& u, const Vector_2& v) {
    return !less(u, v) && !less(v, u);
  };
  // If any two of the four directions coincide, for instance where two passages run along one
  // edge, the function returns false.
  const Vector_2 all[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (same(all[i], all[j])) return false;
  // c and d on different sides of the chord ab: one between a and b going
  // round from the smaller, the other not.
  const Vector_2& low = less(a, b) ? a : b;
  const Vector_2& high = less(a, b) ? b : a;
  // between is strict, counter-clockwise from low to high. Take a = (1, 0), b = (-1, 0), c = (0,
  // 1) and d = (0, -1): c lies between and d does not, so the plus shape alternates.
  auto between = [&](const Vector_2& v) { return less(low, v) && less(v, high); };
  return between(c) != between(d);
}

// Each vertex gives one passage, pointing to its previous and next vertices. Each vertex lying
// strictly inside another edge gives a further passage, pointing to that edge's two ends. The
// function returns the lowest 1-based vertex index at a point where two passages alternate, or 0
// if none do.
std::size_t crossing_vertex_by_pairs(const Polygon_2& room) {
  const std::size_t n = room.size();
  struct Passage {
    Point_2 at;
    Vector_2 in, out;
    std::size_t vertex;  // 1-based; 0 for the inside of an edge
  };
  std::vector<Passage> passages;
  // For v = 0, (v + n - 1) % n wraps round to the last vertex.
  for (std::size_t v = 0; v < n; ++v)
    passages.push_back({room[v], room[(v + n - 1) % n] - room[v],
                        room[(v + 1) % n] - room[v], v + 1});
  for (std::size_t e = 0; e < n; ++e)
    for (std::size_t v = 0; v < n; ++v) {
      const Point_2 &a = room[e], &b = room[(e + 1) % n];
      // A vertex at an end of edge e fails the strict ordering, so only vertices strictly inside
      // an edge add a passage here.
      if (CGAL::collinear(a, b, room[v]) &&
          CGAL::collinear_are_strictly_ordered_along_line(a, room[v], b))
        passages.push_back({room[v], a - room[v], b - room[v], 0});
    }
  // Several vertices can share one point, and the smallest index among them is the one the message
  // names. In the bad case with (4, 4) at vertices 2 and 5, vertex 2 is named.
  std::size_t first = 0;
  for (const Passage& p : passages)
    for (const Passage& q : passages) {
      // Each pair is met in both orders; this only repeats work, since the minimum is the same
      // either way.
      if (&p == &q || p.at != q.at || !alternate(p.in, p.out, q.in, q.out))
        continue;
      for (std::size_t v = 0; v < n; ++v)
        if (room[v] == p.at && (first == 0 || v + 1 < first)) first = v + 1;
    }
  return first;
}

// Returns true when some two edges cross at a point inside both, with each edge's ends strictly on
// opposite sides of the other's line. Adjacent edges share an endpoint, which makes one
// orientation collinear, so they never count.
bool edges_cross_properly(const Polygon_2& room) {
  const std::size_t n = room.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const Point_2 &a = room[i], &b = room[(i + 1) % n];
      const Point_2 &c = room[j], &d = room[(j + 1) % n];
      const CGAL::Orientation o1 = CGAL::orientation(a, b, c),
                              o2 = CGAL::orientation(a, b, d),
                              o3 = CGAL::orientation(c, d, a),
                              o4 = CGAL::orientation(c, d, b);
      if (o1 != CGAL::COLLINEAR && o2 != CGAL::COLLINEAR && o1 != o2 &&
          o3 != CGAL::COLLINEAR && o4 != CGAL::COLLINEAR && o3 != o4)
        return true;
    }
  return false;
}

TEST(InputChecks, RoomCrossingsAtVerticesAsThePairsDefineThem) {
  // The fixed seed makes every run draw the same 3000 outlines.
  std::mt19937 random(18);
  int crossing = 0, touching = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    // This draws 4 to 9 vertices on the integer grid from 0 to 4 in each coordinate.
    const int n = 4 + static_cast<int>(random() % 6);
    std::vector<Point_2> points;
    while (static_cast<int>(points.size()) < n) {
      const Point_2 q(static_cast<int>(random() % 5), static_cast<int>(random() % 5));
      // Dropping consecutive repeats, and skipping outlines whose ends meet, leaves no edge of
      // zero length, which the check would report first.
      if (points.empty() || points.back() != q) points.push_back(q);
    }
    if (points.front() == points.back()) continue;
    Problem_values p;
    p.room = Polygon_2(points.begin(), points.end());
    // Only outlines left here meet themselves at points without a proper edge crossing. At those
    // points the room check has to decide between touching and crossing.
    if (p.room.is_simple() || edges_cross_properly(p.room)) continue;
    SCOPED_TRACE(outline_text(p.room));
    const std::size_t vertex = crossing_vertex_by_pairs(p.room);
    const std::string message = check(p);
    if (vertex == 0) {
      ++touching;
      EXPECT_EQ(message, "");
      continue;
    }
    ++crossing;
    std::ostringstream expected;
    // Default stream formatting prints an integer grid coordinate such as 4.0 as "4", matching the
    // check's output.
    expected << "room: its outline crosses itself at vertex " << vertex << " ("
             << CGAL::to_double(points[vertex - 1].x()) << ", "
             << CGAL::to_double(points[vertex - 1].y())
             << ") (it may touch itself there, but not cross)";
    EXPECT_EQ(message, expected.str());
  }
  // Both counts must exceed 50, so the sample exercises both outcomes and not just one.
  EXPECT_GT(crossing, 50);
  EXPECT_GT(touching, 50);
}

}  // namespace

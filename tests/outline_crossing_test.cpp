// Where an outline crosses itself, found by one sweep, held against the
// pair-by-pair search on generated outlines that meet themselves in every
// way: at shared vertices, at T-junctions, along slits, running straight on
// through a point, crossing at a vertex or inside two edges.

#include "bench/large_rooms.h"
#include "bench/side_room_corridors.h"
#include "planner/outline_crossing.h"
#include "tests/support/pairwise_outline_crossing.h"
#include "tests/support/partition_shapes.h"
#include "tests/support/polygon_compare.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

Polygon_2 outline_of(const std::vector<std::pair<double, double>>& xy) {
  Polygon_2 p;
  for (const auto& v : xy) p.push_back(Point_2(v.first, v.second));
  return p;
}

// A box 3 high with `teeth` triangular teeth hanging from its top whose
// tips reach down to `tip` (0: onto the floor, inside its edge, or at
// vertices of the floor when `floor_vertices`; below 0: through it).
Polygon_2 hanging_teeth(int teeth, double tip, bool floor_vertices) {
  std::vector<std::pair<double, double>> xy = {{0, 0}};
  if (floor_vertices)
    for (int i = 0; i < teeth; ++i) xy.push_back({2 * i + 1, 0});
  xy.insert(xy.end(), {{2.0 * teeth, 0}, {2.0 * teeth, 3}});
  for (int i = teeth - 1; i >= 0; --i)
    xy.insert(xy.end(), {{2 * i + 1.5, 3}, {2 * i + 1, tip}, {2 * i + 0.5, 3}});
  xy.push_back({0, 3});
  return outline_of(xy);
}

// A box with `count` slits from its top down to `depth`, each running
// down and back up along itself (1: inside the box, 0: onto the floor, at a
// T-junction, -1: through it).
Polygon_2 slits(int count, double depth) {
  std::vector<std::pair<double, double>> xy = {{0, 0}, {2.0 * count, 0},
                                               {2.0 * count, 3}};
  for (int i = count - 1; i >= 0; --i)
    xy.insert(xy.end(), {{2 * i + 1.0, 3}, {2 * i + 1.0, depth}, {2 * i + 1.0, 3}});
  xy.push_back({0, 3});
  return outline_of(xy);
}

// A staircase whose inner corners each carry a triangular pocket that
// touches the corner from outside, or that reaches in across the outline
// there (`crossing`).
Polygon_2 staircase_with_pockets(int steps, bool crossing) {
  const Polygon_2 stairs = staircase(steps);
  Polygon_2 p;
  for (std::size_t i = 0; i < stairs.size(); ++i) {
    const Point_2& v = stairs[i];
    p.push_back(v);
    // The inner corners (-k, n - k) are the odd vertices from the fourth
    // on, all but the last vertex.
    if (i < 3 || i % 2 == 0 || i + 1 == stairs.size()) continue;
    p.push_back(v + Vector_2(-0.5, 0.25));
    p.push_back(v + (crossing ? Vector_2(0.25, -0.5) : Vector_2(-0.25, 0.5)));
    p.push_back(v);
  }
  return p;
}

// Random closed outlines of a few vertices on a small grid, without
// zero-length edges.
Polygon_2 random_outline(std::mt19937& random, int most_vertices, int grid) {
  const int n = 4 + static_cast<int>(random() % (most_vertices - 3));
  std::vector<Point_2> points;
  while (static_cast<int>(points.size()) < n) {
    const Point_2 q(static_cast<int>(random() % grid),
                    static_cast<int>(random() % grid));
    if (points.empty() || points.back() != q) points.push_back(q);
  }
  if (points.front() == points.back()) points.pop_back();
  return Polygon_2(points.begin(), points.end());
}

struct Case {
  std::string name;
  Polygon_2 outline;
};

std::vector<Case> generated_outlines() {
  std::vector<Case> cases;
  auto add = [&](const std::string& name, const Polygon_2& p) {
    cases.push_back({name, p});
  };
  for (int strips : {1, 2, 5, 12})
    for (bool both : {false, true})
      for (bool pocket : {false, true})
        add("corridor " + std::to_string(strips) + (both ? " both sides" : "") +
                (pocket ? " with pocket" : ""),
            side_room_corridor(strips, both, pocket));
  for (int teeth : {1, 3, 8})
    for (double tip : {1.0, 0.0, -0.5})
      for (bool floor_vertices : {false, true})
        add("hanging teeth " + std::to_string(teeth) + " to " +
                std::to_string(tip) + (floor_vertices ? " at floor vertices" : ""),
            hanging_teeth(teeth, tip, floor_vertices));
  for (int count : {1, 4, 9})
    for (double depth : {1.0, 0.0, -1.0})
      add("slits " + std::to_string(count) + " to " + std::to_string(depth),
          slits(count, depth));
  for (int steps : {2, 5, 17}) {
    add("staircase " + std::to_string(steps), staircase(steps));
    for (bool crossing : {false, true})
      add("staircase with pockets " + std::to_string(steps) +
              (crossing ? " crossing" : ""),
          staircase_with_pockets(steps, crossing));
  }
  for (int teeth : {1, 6, 25}) add("comb " + std::to_string(teeth), comb(teeth));
  for (unsigned seed = 1; seed <= 12; ++seed) {
    add("floor plan " + std::to_string(seed),
        random_floor_plan(seed, 12, 10, false).outer_boundary());
    for (const Polygon_with_holes_2& part : random_cell_union(seed, 8, 0.55)) {
      add("cell union " + std::to_string(seed), part.outer_boundary());
      for (auto h = part.holes_begin(); h != part.holes_end(); ++h)
        add("cell union hole " + std::to_string(seed), *h);
    }
  }
  for (const Named_outline& t : touching_outlines()) add(t.name, t.outline);
  std::mt19937 random(24);
  for (int trial = 0; trial < 1500; ++trial)
    add("random small", random_outline(random, 10, 5));
  for (int trial = 0; trial < 300; ++trial)
    add("random larger", random_outline(random, 30, 9));
  return cases;
}

Polygon_2 mapped(const Polygon_2& p,
                 const std::function<Point_2(const Point_2&)>& f) {
  Polygon_2 q;
  for (const Point_2& v : p.container()) q.push_back(f(v));
  return q;
}

Polygon_2 started_at(const Polygon_2& p, std::size_t first) {
  Polygon_2 q;
  for (std::size_t i = 0; i < p.size(); ++i) q.push_back(p[(first + i) % p.size()]);
  return q;
}

// Each outline as generated and turned, mirrored, transposed (vertical
// edges become horizontal), reversed and started elsewhere: the vertex and
// edge numbers named change with the order.
std::vector<Polygon_2> variants(const Polygon_2& p) {
  Polygon_2 backwards(p.vertices_begin(), p.vertices_end());
  backwards.reverse_orientation();
  return {p,
          half_turn(p),
          mapped(p, [](const Point_2& v) { return Point_2(-v.x(), v.y()); }),
          mapped(p, [](const Point_2& v) { return Point_2(v.y(), v.x()); }),
          backwards,
          started_at(p, p.size() / 2),
          started_at(p, p.size() - 1)};
}

TEST(OutlineCrossing, TheSweepFindsWhatThePairsFind) {
  int simple = 0, touching = 0, edges_cross = 0, vertex_crosses = 0;
  for (const Case& c : generated_outlines())
    for (const Polygon_2& p : variants(c.outline)) {
      SCOPED_TRACE(c.name + ": " + outline_text(p));
      const Outline_crossing swept = find_outline_crossing(p);
      const Outline_crossing paired = find_outline_crossing_by_pairs(p);
      EXPECT_EQ(swept.first_edge, paired.first_edge);
      EXPECT_EQ(swept.second_edge, paired.second_edge);
      EXPECT_EQ(swept.vertex, paired.vertex);
      if (paired.first_edge != 0) ++edges_cross;
      else if (paired.vertex != 0) ++vertex_crosses;
      else if (p.is_simple()) ++simple;
      else ++touching;
    }
  // Every kind of outline is met many times.
  EXPECT_GT(simple, 100);
  EXPECT_GT(touching, 300);
  EXPECT_GT(edges_cross, 300);
  EXPECT_GT(vertex_crosses, 100);
}

}  // namespace

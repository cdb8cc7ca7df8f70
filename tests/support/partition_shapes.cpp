/*
 * Builds test outlines on the integer grid. random_floor_plan grows a connected union of random
 * rectangles from a centre cell, random_cell_union joins randomly chosen unit cells in one batch,
 * and comb, nearly_round and touching_outlines lay out fixed shapes vertex by vertex. Each random
 * generator seeds its own std::mt19937 from its argument, so no state passes between calls and a
 * seed always gives the same draws.
 */
#include "tests/support/partition_shapes.h"

#include "planner/types.h"

#include <cmath>
#include <iterator>
#include <random>

namespace {

// Corners come counter-clockwise when x0 < x1 and y0 < y1: (2, 3, 4, 5) gives (2, 3), (4, 3), (4,
// 5), (2, 5).
Polygon_2 cell_rectangle(int x0, int y0, int x1, int y1) {
  Polygon_2 p;
  p.push_back(Point_2(x0, y0));
  p.push_back(Point_2(x1, y0));
  p.push_back(Point_2(x1, y1));
  p.push_back(Point_2(x0, y1));
  return p;
}

}  // namespace

Polygon_with_holes_2 random_floor_plan(unsigned seed, int cells,
                                       int rectangles, bool simple_only) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> coordinate(0, cells - 1);
  // At least 1, so that cells below 3 still give a valid range; cells = 12 gives sides of 1 to 4.
  std::uniform_int_distribution<int> extent(1, std::max(1, cells / 3));
  Polygon_set_2 plan(cell_rectangle(cells / 2, cells / 2, cells / 2 + 1,
                                    cells / 2 + 1));
  Polygon_with_holes_2 result;
  // The loop has no bound. Once `added` reaches `rectangles`, each further overlapping rectangle
  // is followed by a check, so with `simple_only` the plan keeps growing until its outline
  // qualifies.
  for (int added = 0;; ) {
    // A rectangle that overlaps the union so far keeps it connected.
    const int x = coordinate(random), y = coordinate(random);
    const Polygon_2 r = cell_rectangle(x, y, std::min(cells, x + extent(random)),
                                       std::min(cells, y + extent(random)));
    // The intersection is taken on a copy so that a rejected rectangle leaves `plan` as it was.
    Polygon_set_2 overlap(plan);
    overlap.intersection(r);
    std::vector<Polygon_with_holes_2> shared;
    overlap.polygons_with_holes(std::back_inserter(shared));
    if (shared.empty()) continue;  // touching only is not enough
    plan.join(r);
    ++added;
    if (added < rectangles) continue;
    std::vector<Polygon_with_holes_2> parts;
    plan.polygons_with_holes(std::back_inserter(parts));
    // Every accepted rectangle shares area with a plan that began as one cell, so the union is a
    // single part.
    result = parts.front();
    if (!simple_only || (result.number_of_holes() == 0 &&
                         result.outer_boundary().is_simple()))
      return result;
  }
}

std::vector<Polygon_with_holes_2> random_cell_union(unsigned seed, int cells,
                                                    double share) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> chance(0, 1);
  std::vector<Polygon_2> chosen;
  // Cells are drawn column by column with one draw each, so the seed fixes the choice; when no
  // cell is chosen the result is empty.
  for (int x = 0; x < cells; ++x)
    for (int y = 0; y < cells; ++y)
      if (chance(random) < share)
        chosen.push_back(cell_rectangle(x, y, x + 1, y + 1));
  Polygon_set_2 plan;
  plan.join(chosen.begin(), chosen.end());
  std::vector<Polygon_with_holes_2> parts;
  plan.polygons_with_holes(std::back_inserter(parts));
  return parts;
}

Polygon_2 comb(int teeth) {
  Polygon_2 p;
  p.push_back(Point_2(0, 0));
  p.push_back(Point_2(2 * teeth, 0));
  // Teeth are laid right to left, each rising at x = 2i + 1 and falling at x = 2i. For teeth = 2
  // the vertices are (0,0), (4,0), (3,1), (3,3), (2,3), (2,1), (1,1), (1,3), (0,3).
  for (int i = teeth - 1; i >= 0; --i) {
    p.push_back(Point_2(2 * i + 1, 1));
    p.push_back(Point_2(2 * i + 1, 3));
    p.push_back(Point_2(2 * i, 3));
    if (i > 0) p.push_back(Point_2(2 * i, 1));
  }
  return p;
}

Polygon_2 nearly_round(int n) {
  Polygon_2 p;
  const double pi = std::acos(-1.0);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * pi * i / n;
    // The numerator is rounded to an integer over 4: i = 0 gives (400/4, 0) = (100, 0).
    const Point_2 v(Number_type(int(std::lround(400 * std::cos(a))), 4),
                    Number_type(int(std::lround(400 * std::sin(a))), 4));
    // Rounding can map neighbouring angles to one grid point, so a repeat of the last or the first
    // vertex is dropped.
    if (p.is_empty() || (v != p[p.size() - 1] && v != p[0])) p.push_back(v);
  }
  return p;
}

std::vector<Named_outline> touching_outlines() {
  auto make = [](std::initializer_list<std::pair<int, int>> xy) {
    Polygon_2 p;
    for (const auto& v : xy) p.push_back(Point_2(v.first, v.second));
    return p;
  };
  // Each outline passes one vertex twice: (1, 1), (0, 2) and (2, 0) respectively.
  return {
      // Two unit squares joined at a corner.
      {"SquaresAtACorner",
       make({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}})},
      // A square with a triangular notch whose tip touches the left side.
      {"NotchTouchingTheSide",
       make({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}, {2, 3}, {2, 1}, {0, 2}})},
      // A ring closed at one vertex: a square around a square hole that
      // reaches the outline at (2, 0).
      {"RingClosedAtAVertex",
       make({{0, 0}, {2, 0}, {1, 1}, {1, 2}, {3, 2}, {3, 1}, {2, 0}, {4, 0},
             {4, 4}, {0, 4}})},
  };
}

// The convex partition shared by the robot's swept walls and the drawn
// regions, held exactly against the region it splits on generated families
// of the shapes that broke the sweep-based partition: staircases, floor
// plans, combs, nearly round outlines, outlines touching themselves, regions
// with holes and the free regions of planned problems.

#include "planner/convex_partition.h"
#include "planner/path_planner_algorithm.h"
#include "planner/room_walls.h"
#include "planner/types.h"
#include "tests/support/partition_shapes.h"

#include <CGAL/Partition_traits_2.h>
#include <CGAL/convex_hull_2.h>
#include <CGAL/partition_2.h>
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Whether p lies inside the region of `boundaries` by the parity of the
// crossings of a ray to the right; p must lie on no boundary edge.
bool inside_by_parity(const Point_2& p,
                      const std::vector<const Polygon_2*>& boundaries) {
  bool inside = false;
  for (const Polygon_2* boundary : boundaries)
    for (auto e = boundary->edges_begin(); e != boundary->edges_end(); ++e) {
      const Segment_2 edge = *e;  // the iterator gives temporaries
      const Point_2& a = edge.source();
      const Point_2& b = edge.target();
      if ((a.y() > p.y()) == (b.y() > p.y())) continue;
      // The edge crosses the line y = p.y; count it when it does so to the
      // right of p.
      const CGAL::Orientation side = CGAL::orientation(a, b, p);
      if ((b.y() > a.y()) == (side == CGAL::LEFT_TURN)) inside = !inside;
    }
  return inside;
}

std::string text(const Polygon_2& p) {
  std::ostringstream out;
  out << "[";
  for (const Point_2& v : p.container())
    out << " (" << CGAL::to_double(v.x()) << ", " << CGAL::to_double(v.y())
        << ")";
  return out.str() + " ]";
}

// Whether the segment ab meets the interior of the convex counter-clockwise
// polygon q: the part of ab on the open inner side of every edge line of q
// (a parameter interval, clipped exactly) is not empty.
bool meets_interior(const Point_2& a, const Point_2& b, const Polygon_2& q) {
  Number_type low = 0, high = 1;
  bool low_open = false, high_open = false;
  for (std::size_t i = 0; i < q.size(); ++i) {
    const Point_2& p = q[i];
    const Point_2& r = q[(i + 1) % q.size()];
    // s(t) = cross(r - p, a + t (b - a) - p) must be > 0.
    const Vector_2 e = r - p;
    const Number_type s0 = e.x() * (a.y() - p.y()) - e.y() * (a.x() - p.x());
    const Number_type ds = e.x() * (b.y() - a.y()) - e.y() * (b.x() - a.x());
    if (ds == 0) {
      if (s0 <= 0) return false;
      continue;
    }
    const Number_type t = -s0 / ds;  // where s(t) = 0
    if (ds > 0) {  // t > root
      if (t > low || (t == low && !low_open)) { low = t; low_open = true; }
    } else {       // t < root
      if (t < high || (t == high && !high_open)) { high = t; high_open = true; }
    }
  }
  return low < high || (low == high && !low_open && !high_open);
}

// Whether the interiors of two convex counter-clockwise polygons meet: no
// edge line of either has the other wholly on its outer side (or on it).
bool interiors_meet(const Polygon_2& a, const Polygon_2& b) {
  const auto separates = [](const Polygon_2& p, const Polygon_2& q) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Point_2& u = p[i];
      const Point_2& v = p[(i + 1) % p.size()];
      if (u == v) continue;
      bool all_outside = true;
      for (const Point_2& w : q.container())
        if (CGAL::orientation(u, v, w) == CGAL::LEFT_TURN) {
          all_outside = false;
          break;
        }
      if (all_outside) return true;
    }
    return false;
  };
  return !separates(a, b) && !separates(b, a);
}

// Empty when the pieces are convex and counter-clockwise, lie inside the
// region, have disjoint interiors and cover the region's `area`; else what is
// wrong. Exact: a piece lies inside the region when no boundary edge meets
// its interior and its vertex mean lies in the region; pieces inside the
// region with disjoint interiors whose areas add up to the region's area
// cover it, so their union is the region.
std::string partition_fault(const std::vector<Polygon_2>& pieces,
                            const std::vector<const Polygon_2*>& boundaries,
                            const Number_type& area) {
  std::vector<CGAL::Bbox_2> boxes;
  Number_type sum = 0;
  for (const Polygon_2& piece : pieces) {
    if (piece.size() < 3 || piece.area() <= 0 || !piece.is_simple())
      return "not a counter-clockwise simple polygon: " + text(piece);
    for (std::size_t i = 0; i < piece.size(); ++i)
      if (CGAL::orientation(piece[i], piece[(i + 1) % piece.size()],
                            piece[(i + 2) % piece.size()]) == CGAL::RIGHT_TURN)
        return "not convex: " + text(piece);
    boxes.push_back(piece.bbox());
    sum += piece.area();
  }
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Polygon_2& piece = pieces[k];
    for (const Polygon_2* boundary : boundaries)
      for (auto e = boundary->edges_begin(); e != boundary->edges_end(); ++e) {
        const Segment_2 edge = *e;
        if (CGAL::do_overlap(boxes[k], edge.bbox()) &&
            meets_interior(edge.source(), edge.target(), piece))
          return "a boundary edge runs through " + text(piece);
      }
    Number_type x = 0, y = 0;
    for (const Point_2& v : piece.container()) {
      x += v.x();
      y += v.y();
    }
    const Point_2 inner(x / int(piece.size()), y / int(piece.size()));
    if (!inside_by_parity(inner, boundaries))
      return "outside the region: " + text(piece);
    for (std::size_t j = k + 1; j < pieces.size(); ++j)
      if (CGAL::do_overlap(boxes[k], boxes[j]) &&
          interiors_meet(piece, pieces[j]))
        return "overlapping pieces: " + text(piece) + " and " + text(pieces[j]);
  }
  if (sum != area) {
    std::ostringstream out;
    out << "the pieces cover an area of " << CGAL::to_double(sum)
        << ", the region has " << CGAL::to_double(area);
    return out.str();
  }
  return "";
}

std::string partition_fault(const std::vector<Polygon_2>& pieces,
                            const Polygon_2& outline) {
  return partition_fault(pieces, std::vector<const Polygon_2*>(1, &outline),
                         CGAL::abs(outline.area()));
}

std::string partition_fault(const std::vector<Polygon_2>& pieces,
                            const Polygon_with_holes_2& region) {
  std::vector<const Polygon_2*> boundaries(1, &region.outer_boundary());
  Number_type area = CGAL::abs(region.outer_boundary().area());
  for (auto hole = region.holes_begin(); hole != region.holes_end(); ++hole) {
    boundaries.push_back(&*hole);
    area -= CGAL::abs(hole->area());
  }
  return partition_fault(pieces, boundaries, area);
}

Polygon_2 reversed(Polygon_2 p) {
  p.reverse_orientation();
  return p;
}

Polygon_2 outline(std::initializer_list<std::pair<int, int>> xy) {
  Polygon_2 p;
  for (const auto& v : xy) p.push_back(Point_2(v.first, v.second));
  return p;
}

// The check itself must catch faulty pieces.
TEST(PartitionCheck, FindsGapsOverlapsAndReflexPieces) {
  const Polygon_2 square = outline({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  const Polygon_2 left = outline({{0, 0}, {1, 0}, {1, 2}, {0, 2}});
  const Polygon_2 right = outline({{1, 0}, {2, 0}, {2, 2}, {1, 2}});
  EXPECT_EQ(partition_fault({left, right}, square), "");
  EXPECT_NE(partition_fault({left}, square), "");                // a gap
  EXPECT_NE(partition_fault({left, right, left}, square), "");   // an overlap
  EXPECT_NE(partition_fault({square, left}, square), "");        // an overlap
  EXPECT_NE(partition_fault({reversed(square)}, square), "");    // clockwise
  const Polygon_2 l = outline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_NE(partition_fault({l}, l), "");                        // reflex
  EXPECT_NE(partition_fault({square}, l), "");                   // too much
}

struct Outline_case {
  std::string name;
  Polygon_2 outline;
};

std::string case_name(const ::testing::TestParamInfo<Outline_case>& info) {
  return info.param.name;
}

class OutlinePartition : public ::testing::TestWithParam<Outline_case> {};

TEST_P(OutlinePartition, PiecesAreConvexDisjointAndCoverTheOutlineExactly) {
  const Polygon_2& p = GetParam().outline;
  EXPECT_EQ(partition_fault(convex_partition(p), p), "");
  // Either orientation gives the same region.
  EXPECT_EQ(partition_fault(convex_partition(reversed(p)), p), "");
  const Polygon_2 turned = half_turn(p);
  EXPECT_EQ(partition_fault(convex_partition(turned), turned), "");
}

std::vector<Outline_case> staircases() {
  std::vector<Outline_case> cases;
  for (int steps = 1; steps <= 50; ++steps)
    cases.push_back({"Steps" + std::to_string(steps), staircase(steps)});
  return cases;
}

std::vector<Outline_case> other_outlines() {
  std::vector<Outline_case> cases = {
      {"Comb1", comb(1)},
      {"Comb2", comb(2)},
      {"Comb25", comb(25)},
      {"Comb200", comb(200)},
      {"Round12", nearly_round(12)},
      {"Round100", nearly_round(100)},
      {"Round1000", nearly_round(1000)},
      // Collinear vertices along every side, and a triangle whose long side
      // runs through many vertices.
      {"SquareWithSideVertices",
       outline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}})},
      {"FlatTriangle",
       outline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}})},
      // Repeated consecutive vertices.
      {"RepeatedVertex", outline({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}})},
  };
  for (const Named_outline& t : touching_outlines())
    cases.push_back({t.name, t.outline});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Staircases, OutlinePartition,
                         ::testing::ValuesIn(staircases()), case_name);
// Floor plans are built in the test, not when the program starts, since
// every test of the program starts it anew.
class FloorPlanPartition : public ::testing::TestWithParam<unsigned> {};

TEST_P(FloorPlanPartition, PiecesAreConvexDisjointAndCoverTheOutlineExactly) {
  const Polygon_2 p = random_floor_plan(GetParam(), 12, 8, true).outer_boundary();
  EXPECT_EQ(partition_fault(convex_partition(p), p), "");
  EXPECT_EQ(partition_fault(convex_partition(reversed(p)), p), "");
  const Polygon_2 turned = half_turn(p);
  EXPECT_EQ(partition_fault(convex_partition(turned), turned), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, FloorPlanPartition, ::testing::Range(1u, 31u));
INSTANTIATE_TEST_SUITE_P(Others, OutlinePartition,
                         ::testing::ValuesIn(other_outlines()), case_name);

// A convex outline is one piece; a region without area has none.
TEST(Partition, ConvexOutlineIsOnePieceAndFlatOutlinesHaveNone) {
  const Polygon_2 square = outline({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_EQ(convex_partition(square).size(), 1u);
  EXPECT_EQ(convex_partition(reversed(square)).size(), 1u);
  EXPECT_TRUE(convex_partition(Polygon_2()).empty());
  EXPECT_TRUE(convex_partition(outline({{0, 0}, {1, 1}})).empty());
  EXPECT_TRUE(convex_partition(outline({{0, 0}, {1, 0}, {2, 0}})).empty());
  // A staircase needs one piece per step, and Hertel-Mehlhorn at most four
  // times the fewest.
  for (int steps = 1; steps <= 20; ++steps) {
    const std::size_t n = convex_partition(staircase(steps)).size();
    EXPECT_GE(n, std::size_t(steps));
    EXPECT_LE(n, std::size_t(4 * steps));
  }
}

// Outlines that touch themselves: the constrained triangulation keeps the
// touching vertex as one vertex with two separate wedges of the region.
TEST(Partition, TouchingOutlineKeepsItsWedgesApart) {
  const Polygon_2 corners =
      outline({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}});
  const std::vector<Polygon_2> pieces = convex_partition(corners);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].area() + pieces[1].area(), 2);
  EXPECT_EQ(partition_fault(pieces, corners), "");
}

// A family of regions with holes, by kind and seed, built in the test.
enum class Hole_family { framed, floor_plan, cells };

struct Hole_case {
  Hole_family family;
  unsigned seed;
};

std::vector<Polygon_with_holes_2> regions_of(const Hole_case& c) {
  switch (c.family) {
    case Hole_family::framed: {
      Polygon_with_holes_2 framed(outline({{0, 0}, {6, 0}, {6, 6}, {0, 6}}));
      framed.add_hole(reversed(outline({{1, 1}, {2, 1}, {2, 2}, {1, 2}})));
      // A hole given counter-clockwise.
      framed.add_hole(outline({{3, 3}, {5, 3}, {5, 4}, {4, 4}, {4, 5}, {3, 5}}));
      return {framed};
    }
    case Hole_family::floor_plan:
      // Floor plans dense enough to enclose holes now and then.
      return {random_floor_plan(c.seed, 10, 14, false)};
    case Hole_family::cells:
      // Unions of random grid cells: many holes, and boundaries that touch
      // themselves and each other at cell corners.
      return random_cell_union(c.seed, 8, 0.6);
  }
  return {};
}

class HolePartition : public ::testing::TestWithParam<Hole_case> {};

TEST_P(HolePartition, PiecesCoverTheRegionAndLeaveTheHolesOut) {
  const std::vector<Polygon_with_holes_2> regions = regions_of(GetParam());
  ASSERT_FALSE(regions.empty());
  for (std::size_t i = 0; i < regions.size(); ++i)
    EXPECT_EQ(partition_fault(convex_partition(regions[i]), regions[i]), "")
        << "part " << i + 1;
}

std::vector<Hole_case> hole_cases() {
  std::vector<Hole_case> cases = {{Hole_family::framed, 0}};
  for (unsigned seed = 1; seed <= 30; ++seed)
    cases.push_back({Hole_family::floor_plan, seed});
  for (unsigned seed = 1; seed <= 20; ++seed)
    cases.push_back({Hole_family::cells, seed});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Regions, HolePartition, ::testing::ValuesIn(hole_cases()),
    [](const ::testing::TestParamInfo<Hole_case>& info) {
      const char* kind = info.param.family == Hole_family::framed ? "TwoHoles"
                         : info.param.family == Hole_family::floor_plan
                             ? "FloorPlanSeed"
                             : "CellsSeed";
      return kind + (info.param.family == Hole_family::framed
                         ? std::string()
                         : std::to_string(info.param.seed));
    });

// The generated regions do hold what they are meant to: holes, and
// boundaries that touch themselves or each other at a vertex.
TEST(PartitionShapes, FloorPlansHoldHolesAndTouchingBoundaries) {
  int with_holes = 0, touching = 0;
  std::vector<Polygon_with_holes_2> regions;
  for (const Hole_case& c : hole_cases()) {
    const std::vector<Polygon_with_holes_2> parts = regions_of(c);
    regions.insert(regions.end(), parts.begin(), parts.end());
  }
  for (const Polygon_with_holes_2& region : regions) {
    if (region.number_of_holes() > 0) ++with_holes;
    std::set<Point_2> seen;
    std::size_t vertices = 0;
    const auto add = [&](const Polygon_2& p) {
      vertices += p.size();
      seen.insert(p.vertices_begin(), p.vertices_end());
    };
    add(region.outer_boundary());
    for (auto hole = region.holes_begin(); hole != region.holes_end(); ++hole)
      add(*hole);
    if (seen.size() < vertices) ++touching;
  }
  EXPECT_GT(with_holes, 5);
  EXPECT_GT(touching, 0);
}

// The free regions of planned problems (holes of the swept walls, which
// may touch themselves) and the swept walls with their holes, with
// staircase robots in floor-plan rooms.
TEST(Partition, FreeRegionsAndWallsOfFloorPlansWithStaircaseRobots) {
  int regions = 0, walls_with_holes = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Polygon_2 room = random_floor_plan(seed, 12, 8, true).outer_boundary();
    for (Polygon_2::Vertex_iterator v = room.vertices_begin();
         v != room.vertices_end(); ++v)
      *v = Point_2(v->x() * 4, v->y() * 4);
    Polygon_2 robot = staircase(2 + seed % 5);
    for (Polygon_2::Vertex_iterator v = robot.vertices_begin();
         v != robot.vertices_end(); ++v)
      *v = Point_2(-v->x() / 3, -v->y() / 3);  // reflected, one unit across
    if (!robot.is_counterclockwise_oriented()) robot.reverse_orientation();
    std::vector<Polygon_2> free_regions;
    add_room_walls(robot, room, free_regions);
    for (const Polygon_2& f : free_regions) {
      ++regions;
      EXPECT_EQ(partition_fault(convex_partition(f), f), "") << "seed " << seed;
    }
    // The swept walls themselves: a polygon with holes (the free regions
    // and the holes outside the room), whose holes may touch each other.
    std::vector<Polygon_with_holes_2> swept;
    for (std::size_t i = 0; i < room.size(); ++i)
      swept.push_back(
          sweep_along_segment(robot, room[i], room[(i + 1) % room.size()]));
    Polygon_set_2 walls;
    walls.join(swept.begin(), swept.end());
    std::vector<Polygon_with_holes_2> parts;
    walls.polygons_with_holes(std::back_inserter(parts));
    for (const Polygon_with_holes_2& part : parts) {
      if (part.number_of_holes() > 0) ++walls_with_holes;
      EXPECT_EQ(partition_fault(convex_partition(part), part), "")
          << "walls, seed " << seed;
    }
  }
  EXPECT_GT(regions, 0);
  EXPECT_GT(walls_with_holes, 0);
}

// The robot's walls: the convex pieces swept along a segment give the same
// point set as the pieces of the triangulation-based approximate partition,
// which accepts these shapes too.
TEST(Partition, SweptStaircaseEqualsTheSweepOfTheApproximatePartition) {
  for (int steps = 2; steps <= 8; ++steps) {
    const Polygon_2 robot = half_turn(staircase(steps));  // as reflected
    typedef CGAL::Partition_traits_2<Kernel>::Polygon_2 Piece;
    std::vector<Piece> old_pieces;
    CGAL::approx_convex_partition_2(robot.vertices_begin(), robot.vertices_end(),
                                    std::back_inserter(old_pieces));
    const Point_2 p(0, 0), q(7, 3);
    Polygon_set_2 expected;
    for (const Piece& piece : old_pieces) {
      std::vector<Point_2> points;
      for (const Point_2& v : piece.container()) {
        points.push_back(v + (p - CGAL::ORIGIN));
        points.push_back(v + (q - CGAL::ORIGIN));
      }
      Polygon_2 hull;
      CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
      expected.join(hull);
    }
    Polygon_set_2 swept(sweep_along_segment(robot, p, q));
    swept.symmetric_difference(expected);
    EXPECT_TRUE(swept.is_empty()) << steps << " steps";
  }
}

}  // namespace

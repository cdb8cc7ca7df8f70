// Random-shortcut smoothing and the shortcut test it relies on.

#include "apps/two_robot/smooth_path.h"
#include "planner/path_planner_algorithm.h"
#include "tests/support/shapes.h"
#include "tests/support/small_arrangements.h"

#include <CGAL/Arr_walk_along_line_point_location.h>
#include <CGAL/Arrangement_2.h>
#include <CGAL/Random.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

Point_2 pt(double x, double y) { return Point_2(x, y); }

// The undecomposed arrangement of a small problem: the square A = [0,2]^2,
// a ring [4,10] x [0,6] around the hole [6,8] x [2,4], the triangle
// (-3,5), (-1,5), (-2,7) with its apex on top, and the edges of the free
// region [-4,12] x [-4,10] around them.
Arrangement_2 scene() {
  Arrangement_2 arr = arrangement_of_union(
      {rectangle(0, 0, 2, 2), rectangle(4, 0, 10, 2), rectangle(4, 4, 10, 6), rectangle(4, 0, 6, 6),
       rectangle(8, 0, 10, 6),
       make_polygon({pt(-3, 5), pt(-1, 5), pt(-2, 7)})});
  std::vector<Arr_segment_2> sides;
  for (const Segment_2& s : box_sides(-4, -4, 12, 10))
    sides.push_back(Arr_segment_2(s.source(), s.target()));
  CGAL::insert(arr, sides.begin(), sides.end());
  return arr;
}

// ---- The shortcut test ---------------------------------------------------

struct Shortcut_case {
  const char* name;
  Point_2 p, q;
  bool blocked;
};

class ShortcutTest : public ::testing::TestWithParam<Shortcut_case> {};

// The shortcut test must answer exactly this predicate: true when the closed
// segment has any point in common with an edge or a vertex, false inside one
// face whatever the face and its flag. The library's do_intersect with a
// walk along a line answers the same; the smoothing asks a box tree over the
// edges and vertices instead, and both must agree.
TEST_P(ShortcutTest, MeetsTheArrangementExactlyWhenItTouchesAnEdgeOrVertex) {
  const Shortcut_case& c = GetParam();
  Arrangement_2 arr = scene();
  EXPECT_EQ(duoglide::shortcut_blocked(arr, c.p, c.q), c.blocked);
  EXPECT_EQ(duoglide::shortcut_blocked(arr, c.q, c.p), c.blocked);

  const CGAL::Arr_walk_along_line_point_location<Arrangement_2> walk(arr);
  EXPECT_EQ(CGAL::do_intersect(arr, Arr_segment_2(c.p, c.q), walk), c.blocked);
  EXPECT_EQ(CGAL::do_intersect(arr, Arr_segment_2(c.q, c.p), walk), c.blocked);
}

INSTANTIATE_TEST_SUITE_P(
    Predicate, ShortcutTest,
    ::testing::Values(
        // Inside one face: never blocked, bounded or not, flag or not.
        Shortcut_case{"InUnboundedFace", pt(-10, -10), pt(-8, -9), false},
        Shortcut_case{"InFreeFace", pt(-2, -2), pt(-1, 3), false},
        Shortcut_case{"InsideContainedSquare", pt(0.5, 0.5), pt(1.5, 1.5), false},
        Shortcut_case{"InsideRingBody", pt(4.5, 1), pt(5.5, 5), false},
        Shortcut_case{"InsideRingHole", pt(6.5, 2.5), pt(7.5, 3.5), false},
        Shortcut_case{"LongPastTwoObstacles", pt(-2, -2), pt(11, -2), false},
        Shortcut_case{"VerticalBetweenObstacles", pt(3, -3), pt(3, 9), false},
        Shortcut_case{"VerticalInFace", pt(-2, -3), pt(-2, 3), false},
        // Crossing edges.
        Shortcut_case{"CrossesOneEdge", pt(-1, 1), pt(1, 1), true},
        Shortcut_case{"CrossesThroughObstacle", pt(-1, 1), pt(3, 1), true},
        Shortcut_case{"VerticalCrossesEdge", pt(1, -1), pt(1, 1), true},
        Shortcut_case{"CrossesFreeRegionEdge", pt(-3, 0), pt(-5, 0), true},
        Shortcut_case{"LeavesTheRingHole", pt(7, 3), pt(7, 5), true},
        // Touching without crossing.
        Shortcut_case{"ThroughVertexOnly", pt(-1, 1), pt(1, 3), true},
        Shortcut_case{"HorizontalThroughApex", pt(-3, 7), pt(-1, 7), true},
        Shortcut_case{"VerticalEndsAtApex", pt(-2, 8), pt(-2, 7), true},
        Shortcut_case{"EndsAtVertex", pt(-1, -1), pt(0, 0), true},
        Shortcut_case{"EndsOnEdgeFromOutside", pt(1, -1), pt(1, 0), true},
        Shortcut_case{"EndsOnEdgeFromInside", pt(1, 1), pt(1, 2), true},
        Shortcut_case{"EndsOnFreeRegionEdge", pt(-2, -2), pt(-4, -2), true},
        Shortcut_case{"EndsOnHoleEdge", pt(7, 3), pt(8, 3), true},
        // Running along an edge.
        Shortcut_case{"AlongPartOfEdge", pt(0.5, 0), pt(1.5, 0), true},
        Shortcut_case{"AlongEdgeAndBeyond", pt(-1, 0), pt(3, 0), true},
        Shortcut_case{"VerticalAlongEdge", pt(0, 0.5), pt(0, 1.5), true}),
    [](const ::testing::TestParamInfo<Shortcut_case>& info) {
      return std::string(info.param.name);
    });

// ---- Smoothing -----------------------------------------------------------

// The generator after `draws` draws of the kind smoothing makes.
CGAL::Random after_draws(unsigned seed, const std::vector<std::pair<int, int>>& bounds) {
  CGAL::Random r(seed);
  for (const auto& b : bounds) r.get_int(b.first, b.second);
  return r;
}

// The generator after `tries` tries on a path of m points that none of them
// changes.
CGAL::Random draws_on_unchanged_path(unsigned seed, int m, int tries) {
  CGAL::Random r(seed);
  for (int k = 0; k < tries; ++k) {
    const int i = r.get_int(0, m - 1);
    r.get_int(i + 1, m);
  }
  return r;
}

// The picks of a three-point path's tries until one picks (0, 2), the only
// pick that can change it; the draws each try makes.
struct Three_point_picks {
  bool picks_ends = false;
  std::vector<std::pair<int, int>> draws;
};

Three_point_picks picks_of_three_point_path(unsigned seed) {
  Three_point_picks result;
  CGAL::Random r(seed);
  for (int k = 0; k < 3 && !result.picks_ends; ++k) {
    const int i = r.get_int(0, 2);
    const int j = r.get_int(i + 1, 3);
    result.draws.push_back({0, 2});
    result.draws.push_back({i + 1, 3});
    result.picks_ends = i == 0 && j == 2;
  }
  return result;
}

TEST(SmoothPath, ShortPathsStayAndDrawNothing) {
  Arrangement_2 arr = scene();
  for (const std::vector<Point_2>& path :
       {std::vector<Point_2>{}, std::vector<Point_2>{pt(-2, -2)},
        std::vector<Point_2>{pt(-2, -2), pt(-1, 3)}}) {
    std::vector<Point_2> smoothed = path;
    CGAL::Random random(3);
    duoglide::smooth_path(smoothed, arr, random);
    EXPECT_EQ(smoothed, path);
    EXPECT_TRUE(random == CGAL::Random(3));
  }
}

TEST(SmoothPath, FreeShortcutOfThreePointsRemovesTheMiddleOnlyWhenPicked) {
  Arrangement_2 arr = scene();
  const Point_2 s = pt(-2, -2), a = pt(3, 9), t = pt(-1, 3);
  int shortened = 0, kept = 0;
  for (unsigned seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    const Three_point_picks picks = picks_of_three_point_path(seed);
    std::vector<Point_2> path{s, a, t};
    CGAL::Random random(seed);
    duoglide::smooth_path(path, arr, random);
    const std::vector<Point_2> expected =
        picks.picks_ends ? std::vector<Point_2>{s, t} : std::vector<Point_2>{s, a, t};
    EXPECT_EQ(path, expected);
    // Two draws per try, and no try after the path fell to two points.
    EXPECT_TRUE(random == after_draws(seed, picks.draws));
    (picks.picks_ends ? shortened : kept)++;
  }
  EXPECT_GT(shortened, 0);
  EXPECT_GT(kept, 0);
}

// Shortcuts that the closed-segment rule refuses: the path never changes,
// and every one of its three tries runs.
TEST(SmoothPath, RefusesShortcutsThatCrossTouchOrRunAlongEdges) {
  Arrangement_2 arr = scene();
  struct Case {
    const char* name;
    std::vector<Point_2> path;
  };
  const Case cases[] = {
      {"crosses the square", {pt(-1, 1), pt(1, -1), pt(3, 1)}},
      {"touches a vertex", {pt(-1, 1), pt(-2, 4), pt(1, 3)}},
      {"runs along an edge", {pt(-1, 0), pt(1, -1), pt(3, 0)}},
      {"ends on a free region's edge", {pt(-2, -2), pt(-3, -3), pt(-4, -2)}},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 0; seed < 10; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      std::vector<Point_2> path = c.path;
      CGAL::Random random(seed);
      duoglide::smooth_path(path, arr, random);
      EXPECT_EQ(path, c.path);
      EXPECT_TRUE(random == draws_on_unchanged_path(seed, 3, 3));
    }
  }
}

TEST(SmoothPath, TriesAsManyTimesAsThePathHadPoints) {
  // Points on y = 1 through the square: every shortcut over at least one
  // point crosses a side of it.
  Arrangement_2 arr = scene();
  const std::vector<Point_2> line{pt(-1.5, 1), pt(-0.5, 1), pt(0.5, 1),
                                  pt(1.5, 1),  pt(2.5, 1),  pt(3.5, 1)};
  for (unsigned seed = 0; seed < 10; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<Point_2> path = line;
    CGAL::Random random(seed);
    duoglide::smooth_path(path, arr, random);
    EXPECT_EQ(path, line);
    EXPECT_TRUE(random == draws_on_unchanged_path(seed, 6, 6));
  }
}

TEST(SmoothPath, VerticalWallsOfTheDecompositionDoNotBlock) {
  // The segment from s to t passes below the square and the ring, where the
  // decomposition puts walls down from their bottom corners.
  Arrangement_2 undecomposed = scene();
  Arrangement_2 decomposed = undecomposed;
  std::set<Halfedge_handle> walls;
  Path_planner_algorithm::add_vertical_decomposition(decomposed, walls);
  ASSERT_FALSE(walls.empty());
  const Point_2 s = pt(-2, -2), a = pt(3, -3), t = pt(11, -2);
  ASSERT_TRUE(duoglide::shortcut_blocked(decomposed, s, t));

  int shortened = 0;
  for (unsigned seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<Point_2> path{s, a, t};
    CGAL::Random random(seed);
    duoglide::smooth_path(path, undecomposed, random);
    const bool expected = picks_of_three_point_path(seed).picks_ends;
    EXPECT_EQ(path.size(), expected ? 2u : 3u);
    shortened += expected;
  }
  EXPECT_GT(shortened, 0);
}

// Whatever is drawn, the result keeps the first and last points, is a
// subsequence of the path, and each new segment clears every edge.
TEST(SmoothPath, ShortensOnlyByFreeShortcutsAndKeepsTheEnds) {
  Arrangement_2 arr = scene();
  const std::vector<Point_2> original{
      pt(-3, -3), pt(-1, -1), pt(1, -1), pt(3, -1), pt(3, 3),  pt(3, 7),
      pt(5, 7),   pt(7, 7),   pt(11, 7), pt(11, 3), pt(11, -1), pt(7, -1),
      pt(5, -3),  pt(-2, 9),  pt(-3, 4), pt(-1, 4)};
  int shortened = 0;
  for (unsigned seed = 0; seed < 30; ++seed) {
    SCOPED_TRACE(seed);
    std::vector<Point_2> path = original;
    CGAL::Random random(seed);
    duoglide::smooth_path(path, arr, random);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), original.front());
    EXPECT_EQ(path.back(), original.back());
    std::size_t at = 0;  // position of path[k] in the original
    for (std::size_t k = 0; k < path.size(); ++k) {
      std::size_t next = at;
      while (next < original.size() && original[next] != path[k]) ++next;
      ASSERT_LT(next, original.size()) << "not a subsequence at " << k;
      if (k > 0 && next > at + 1) {
        EXPECT_FALSE(duoglide::shortcut_blocked(arr, path[k - 1], path[k]))
            << "blocked shortcut kept at " << k;
      }
      at = next;
    }
    if (path.size() < original.size()) ++shortened;
  }
  EXPECT_GT(shortened, 0);
}

TEST(SmoothPath, EqualPicksCutTheLoopWithoutASegment) {
  // s, a, s, t: the pick (0, 2) is a loop from s back to s; the segment from
  // s to t crosses the square, so nothing else can change.
  Arrangement_2 arr = scene();
  const Point_2 s = pt(-1, 1), a = pt(-1, -1), t = pt(3, 1);
  bool loop_cut = false;
  for (unsigned seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    CGAL::Random first(seed);
    const int i = first.get_int(0, 3);
    const int j = first.get_int(i + 1, 4);
    std::vector<Point_2> path{s, a, s, t};
    CGAL::Random random(seed);
    ASSERT_NO_THROW(duoglide::smooth_path(path, arr, random));
    if (i == 0 && j == 2) {
      EXPECT_EQ(path, (std::vector<Point_2>{s, s, t}));
      loop_cut = true;
    }
  }
  EXPECT_TRUE(loop_cut);
}

}  // namespace
